// QORDAKLightUtil: the value nodes and object elements of the old light-model XML.
//
// Every datum is a child element named by its key with the one attribute V. An object element is
// built whole and added to its parent last, so a parent never shows half an object.
#include <initializer_list>

#include "QORDAKLightUtil.h"

namespace {
// The value nodes of an element, one per key, each from the value at the same 1-based position of
// `values`; a key past the end of the list is left out rather than read past it.
void ValueNodes(QORDAKLightUtil& util, const QORListValQORUnicodeString& values,
                std::initializer_list<const char16_t*> keys, QORLightXmlElementItf& element, int first = 1) {
  int position = first;
  for (const char16_t* key : keys) {
    if (position > values.Size()) return;
    util.CreateNode(values[position++], key, element);
  }
}

// A child element holding one value node of `key` per text (Mt > Ma, Gd > Ge). It is always
// written, empty when there are no texts.
void ValueList(QORDAKLightUtil& util, const char16_t* name, const char16_t* key,
               const QORListValQORUnicodeString& texts, QORLightXmlElementItf& parent) {
  QORLightXmlElement list;
  if (!list.SetName(name)) return;
  for (const QORUnicodeString& text : texts) util.CreateNode(text, key, list);
  parent.AddChild(list);
}
}  // namespace

// The result is S_OK on every way out: a refused name or value, or an exception, costs this one
// node and leaves the parent's other children as they are. Callers in this class therefore don't
// test it and go on with their next node.
HRESULT QORDAKLightUtil::CreateNode(QORUnicodeString value, QORUnicodeString key, QORLightXmlElementItf& parent) try {
  QORLightXmlElement node;
  // The node reaches the parent only when both its name and its V attribute were accepted, so a
  // node without a value is not written under its key.
  if (node.SetName(key) && node.SetAttributeValue(u"V", value)) parent.AddChild(node);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

// This wrapper and the four after it fix the key and leave the work to CreateNode. Their own
// handlers still matter: the key literal becomes a QORUnicodeString in the wrapper, before
// CreateNode's handler is in force, and a throw there would otherwise reach the caller.
HRESULT QORDAKLightUtil::CreateIndexNode(QORUnicodeString value, QORLightXmlElementItf& parent) try {
  return CreateNode(std::move(value), u"In", parent);
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

HRESULT QORDAKLightUtil::CreateNameNode(QORUnicodeString value, QORLightXmlElementItf& parent) try {
  return CreateNode(std::move(value), u"Na", parent);
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

HRESULT QORDAKLightUtil::CreateStatusNode(QORUnicodeString value, QORLightXmlElementItf& parent) try {
  return CreateNode(std::move(value), u"St", parent);
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

HRESULT QORDAKLightUtil::CreateTypeNode(QORUnicodeString value, QORLightXmlElementItf& parent) try {
  return CreateNode(std::move(value), u"Ty", parent);
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

HRESULT QORDAKLightUtil::CreateUUINode(QORUnicodeString value, QORLightXmlElementItf& parent) try {
  return CreateNode(std::move(value), u"Ui", parent);
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

// The value list is read by position, so callers must fill it in the order of the keys below.
// Three values give Na, Sd and Ty, while St and Ui are left out.
HRESULT QORDAKLightUtil::CreateDAKSetNode(QORListValQORUnicodeString values, QORLightXmlElementItf& parent) try {
  QORLightXmlElement set;
  if (!set.SetName(u"AnnotationSet")) return S_OK;
  // The key order fixes both which value each key takes and the order of the children. A key put
  // in the middle would shift the values of those after it.
  ValueNodes(*this, values, {u"Na", u"Sd", u"Ty", u"St", u"Ui"}, set);
  parent.AddChild(set);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

// Nine values come by position from the list, the TTRS and group texts from arguments of their
// own. A short list therefore costs its trailing keys but not Tr and Gr: four values give Ty, Va,
// Na, In, Tr, Gr.
HRESULT QORDAKLightUtil::CreateDAKAnnotNode(QORListValQORUnicodeString values, QORUnicodeString ttrs,
                                            QORUnicodeString group, QORLightXmlElementItf& parent) try {
  QORLightXmlElement annotation;
  if (!annotation.SetName(u"DAK")) return S_OK;
  ValueNodes(*this, values, {u"Ty", u"Va", u"Na", u"In", u"De", u"Re", u"St", u"Ui", u"At"}, annotation);
  CreateNode(std::move(ttrs), u"Tr", annotation);
  CreateNode(std::move(group), u"Gr", annotation);
  parent.AddChild(annotation);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

// The four listed values come first, then Id with the annotations text, then the Mt list holding
// one Ma for each entry of planes. No planes means an Mt without children.
HRESULT QORDAKLightUtil::CreateDAKViewNode(QORListValQORUnicodeString values, QORUnicodeString annotations,
                                           QORListValQORUnicodeString planes, QORLightXmlElementItf& parent) try {
  QORLightXmlElement view;
  if (!view.SetName(u"View")) return S_OK;
  ValueNodes(*this, values, {u"Ty", u"Na", u"In", u"Ui"}, view);
  CreateNode(std::move(annotations), u"Id", view);
  ValueList(*this, u"Mt", u"Ma", planes, view);
  parent.AddChild(view);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

// The children come out as In, Ac, Cl, Na, Ui, Id, Vi, Cg, Cam, Gd. The value list feeds two
// separate places in that order, so it is read in two passes.
HRESULT QORDAKLightUtil::CreateDAKCaptureNode(QORListValQORUnicodeString values, QORUnicodeString annotations,
                                              QORUnicodeString views, QORListValQORUnicodeString camera,
                                              QORListValQORUnicodeString geometries,
                                              QORLightXmlElementItf& parent) try {
  QORLightXmlElement capture;
  if (!capture.SetName(u"Capture")) return S_OK;
  ValueNodes(*this, values, {u"In", u"Ac", u"Cl", u"Na", u"Ui"}, capture);
  CreateNode(std::move(annotations), u"Id", capture);
  CreateNode(std::move(views), u"Vi", capture);
  // Cg takes the sixth value and is written here so that it follows Id and Vi. Reading starts at
  // position 6, so a list of five values leaves Cg out.
  ValueNodes(*this, values, {u"Cg"}, capture, 6);
  QORLightXmlElement cam;
  // The camera is taken whole or not at all: four texts give an empty Cam, and of six the first
  // five are used. If Cam cannot be named, the capture is still written without it.
  if (cam.SetName(u"Cam")) {
    // Origin, direction, zenith, target and type, or nothing.
    if (camera.Size() >= 5) ValueNodes(*this, camera, {u"Po", u"Di", u"Ze", u"Ta", u"Ct"}, cam);
    capture.AddChild(cam);
  }
  ValueList(*this, u"Gd", u"Ge", geometries, capture);
  parent.AddChild(capture);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

// Three values by position, then the geometry paths as Ge nodes under Gd, the same shape that a
// capture uses for its geometries.
HRESULT QORDAKLightUtil::CreateTTRSNode(QORListValQORUnicodeString values, QORListValQORUnicodeString paths,
                                        QORLightXmlElementItf& parent) try {
  QORLightXmlElement ttrs;
  if (!ttrs.SetName(u"TTRS")) return S_OK;
  ValueNodes(*this, values, {u"Na", u"In", u"Ui"}, ttrs);
  ValueList(*this, u"Gd", u"Ge", paths, ttrs);
  parent.AddChild(ttrs);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

// Positions one to four are read and a longer list's extra values are ignored. Da and Tr come from
// their own arguments, so they follow even when the value list is short.
HRESULT QORDAKLightUtil::CreateDAKRefFrameNode(QORListValQORUnicodeString values, QORUnicodeString datums,
                                               QORUnicodeString ttrs, QORLightXmlElementItf& parent) try {
  QORLightXmlElement frame;
  if (!frame.SetName(u"RefFrame")) return S_OK;
  ValueNodes(*this, values, {u"Na", u"In", u"At", u"Ui"}, frame);
  CreateNode(std::move(datums), u"Da", frame);
  CreateNode(std::move(ttrs), u"Tr", frame);
  parent.AddChild(frame);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

// Here Tr is the eighth value of the list rather than an argument of its own, so unlike in DAK and
// RefFrame it is missing when the list is short.
HRESULT QORDAKLightUtil::CreateDAKCGNode(QORListValQORUnicodeString values, QORLightXmlElementItf& parent) try {
  QORLightXmlElement geometry;
  if (!geometry.SetName(u"CG")) return S_OK;
  ValueNodes(*this, values, {u"Ty", u"Na", u"In", u"St", u"At", u"Ui", u"Tt", u"Tr"}, geometry);
  parent.AddChild(geometry);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

// The text starts with a blank and each kept position is followed by a semicolon: 3, 0, 7 gives "
// 3;7;". With nothing to keep the result is a single blank, so an empty text comes back only after
// an exception.
QORUnicodeString QORDAKLightUtil::SemicolonListText(const QORRawCollint& positions) try {
  QORUnicodeString text(u" ");
  for (int position : positions) {
    // Positions count from 1, so zero and negative numbers name no entry and are dropped without a
    // trace in the text.
    if (position <= 0) continue;
    text += IntText(position);
    text += u';';
  }
  return text;
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}

// The separator stands before each id, not after it: 12, 5 gives ";12;5" and no ids give an empty
// text. Unlike SemicolonListText, it filters nothing, so a zero id is written too.
QORUnicodeString QORDAKLightUtil::GeometryPathText(const QORRawCollint& ids) try {
  QORUnicodeString text;
  for (int id : ids) {
    text += u';';
    text += IntText(id);
  }
  return text;
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}

QORUnicodeString QORDAKLightUtil::CoordinatesText(std::initializer_list<double> coordinates, char16_t separator) try {
  QORUnicodeString text;
  bool first = true;
  for (double coordinate : coordinates) {
    // The flag, rather than a test for empty text, decides on the separator, so three coordinates
    // get exactly two separators whatever DoubleText returns.
    if (!first) text += separator;
    first = false;
    text += DoubleText(coordinate);
  }
  return text;
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}
