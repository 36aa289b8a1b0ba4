/*
 * Passes calls from tests on to private operations of QORDAKLightServices through static functions
 * that hold no state. Operations that need an instance get the caller's service by reference, so
 * whatever that service keeps carries over from one call to the next; the others are called on the
 * class. Arguments and results mostly go through as they are. Two functions do more:
 * ExtractAttributes spreads its many outputs over one LegacyRead, and GrabListOfHBQReps copies
 * collections into the service's Gathered structure and back.
 */
#pragma once
// The one friend through which tests reach the private operations of QORDAKLightServices. Each
// half of the class adds its forwarders here (one definition for every test binary).
#include <string_view>
#include <utility>

#include "QORDAKLightServices.h"

// Access rests on QORDAKLightServices naming this very type as a friend, so its name and its place
// in the global namespace have to match that declaration. When a private operation changes its
// signature, the forwarder here is the place to adapt, and tests can keep their calls if the
// forwarder's own parameters stay.
struct QORDAKLightServicesTestAccess {
  // Object, filtered layer and small operations.
  static HRESULT RetrieveFilteringLayer(QORDAKLightServices& services) { return services.RetrieveFilteringLayer(); }
  static bool IsObjectInFilteredLayer(QORDAKLightServices& services, QORBaseUnknown* object) {
    return services.IsObjectInFilteredLayer(object);
  }
  // The answer comes back both as the bool and through extractionView. The forwarder does not
  // clear the output first, so a test that reads it after a false result should set it to null
  // before the call.
  static bool CheckExtractionView(QORDAKLightServices& services, QORIDAKView* view,
                                  QORIDAKExtractionView** extractionView) {
    return services.CheckExtractionView(view, extractionView);
  }
  static HRESULT GetFirstViewOfExtView(QORDAKLightServices& services, QORIDAKExtractionView* extractionView,
                                       QORIDAKView** view) {
    return services.GetFirstViewOfExtView(extractionView, view);
  }
  // The HRESULT and the flag are separate results: the first tells how the call went, the second
  // carries the answer.
  static HRESULT IsSetInPrdProCtx(QORDAKLightServices& services, QORIKOVSet* set, unsigned char* inProductContext) {
    return services.IsSetInPrdProCtx(set, inProductContext);
  }
  // Accepts a const service, so GetViewpoint has to remain a const operation.
  static QOR3DViewpoint* Viewpoint(const QORDAKLightServices& services) { return services.GetViewpoint(); }

  // Document loading and the current streams (loading half).
  static HRESULT CreateDAKLightModel(QORDAKLightServices& services, QORDocument* document, QORIDAKList** list) {
    // The document argument picks this overload. The forwarder of the same name in the legacy part
    // takes a factory, a set, a count and values instead.
    return services.CreateDAKLightModel(document, list);
  }
  // The instance is a non-const reference, here and in several loading operations below, so a test
  // needs a named handle; a temporary does not bind to it.
  static HRESULT GetLightSetHandleFromPrdInst(QORDAKLightServices& services, QORBaseUnknown_var& instance,
                                              QORIDAKLightSet** set, unsigned char& found) {
    return services.GetLightSetHandleFromPrdInst(instance, set, found);
  }
  static HRESULT LoadLightSetHandleFromPrdInst(QORDAKLightServices& services, QORIProduct_var& product,
                                               QORIProductRep_var& representation, QORDocument* current,
                                               QORDocument* document, QORIDAKLightSet** set, QORUnicodeString& stream,
                                               unsigned char& loaded) {
    // The current document comes before the one to load from, and both are QORDocument*, so
    // exchanging them compiles without a word.
    return services.LoadLightSetHandleFromPrdInst(product, representation, current, document, set, stream, loaded);
  }
  static HRESULT AddRepVisuProvider(QORDAKLightServices& services, QORBaseUnknown_var& representation,
                                    QORDocument* document, QORIDAKLightSet* set) {
    return services.AddRepVisuProvider(representation, document, set);
  }
  static HRESULT AssocAllRepWithModel(QORDAKLightServices& services, QORIDAKLightSet* set, int kind) {
    return services.AssocAllRepWithModel(set, kind);
  }
  static HRESULT GenerateWithNewParser(QORDAKLightServices& services, QORIProductRep_var representation,
                                       QORDocument* document, QORQVRContainer* container, QORIDAKLightSet** set) {
    // The handle arrives by value and is moved on, which spares a second copy. The caller's own
    // handle stays valid unless the caller moved it in.
    return services.GenerateWithNewParser(std::move(representation), document, container, set);
  }
  // Differs from GenerateWithNewParser in taking a QORBaseUnknown_var, and in the stream, a
  // non-const reference through which the operation can hand text back to the test.
  static HRESULT NewGenerateWithNewParser(QORDAKLightServices& services, QORBaseUnknown_var representation,
                                          QORDocument* document, QORQVRContainer* container, QORIDAKLightSet** set,
                                          QORUnicodeString& stream) {
    return services.NewGenerateWithNewParser(std::move(representation), document, container, set, stream);
  }
  static HRESULT GetLightSetFromQVRCont(QORDAKLightServices& services, QORBaseUnknown_var& representation,
                                        QORDocument* document, QORQVRContainer* container, QORIDAKLightSet** set,
                                        const QORUnicodeString& stream) {
    // Here the stream is const and thus input only, unlike the one of NewGenerateWithNewParser.
    return services.GetLightSetFromQVRCont(representation, document, container, set, stream);
  }
  static HRESULT ReadStringStreamFromQVRCont(QORDAKLightServices& services, QORQVRContainer* container,
                                             QORUnicodeString& text) {
    return services.ReadStringStreamFromQVRCont(container, text);
  }
  // The text is passed as a non-const reference, so a test should not count on it being unchanged
  // after the call.
  static HRESULT CreateLightSetFromStringStream(QORDAKLightServices& services, QORBaseUnknown_var& representation,
                                                QORDocument* document, QORUnicodeString& text, QORIDAKLightSet** set) {
    return services.CreateLightSetFromStringStream(representation, document, text, set);
  }

  // Legacy light-model document.
  static HRESULT GenerateWithOldParser(QORDAKLightServices& services, QORIProductRep_var representation,
                                       QORDocument* document, QORQVRContainer* container, QORIDAKLightSet** set) {
    return services.GenerateWithOldParser(std::move(representation), document, container, set);
  }
  // Every output of the reader in one place.
  struct LegacyRead {
    _SEQUENCE_CORBAAny setValues, annotations, views, ttrs, refFrames, captures;
    // The counts start at -1, which no real count can be. A count still at -1 after the read was
    // not written, whereas 0 means that the reader reported no elements.
    int annotationCount = -1, viewCount = -1, ttrsCount = -1, refFrameCount = -1, captureCount = -1;
    QORListValDOM_Node ttrsIds, viewDAKIds, datumIds, geometryIds, refFrameTTRSIds, viewPlanes, captureDAKIds,
        captureViewIds, cameras, orderGroups;
  };
  // Hands over the container and the fixed name AnnotationSet, then the set values, five pairs of
  // count and values, and ten node lists. The sequences share one type and so do the lists, so two
  // exchanged arguments would compile and quietly mix up two outputs. The read is not reset here:
  // use a fresh LegacyRead for each call, or old values may pass for new ones.
  static HRESULT ExtractAttributes(QORDAKLightServices& services, QORQVRContainer* container, LegacyRead& read) {
    return services.ExtractAttributes(
        container, DOMString(u"AnnotationSet"), read.setValues, read.annotationCount, read.annotations, read.viewCount,
        read.views, read.ttrsCount, read.ttrs, read.refFrameCount, read.refFrames, read.captureCount, read.captures,
        read.ttrsIds, read.viewDAKIds, read.datumIds, read.geometryIds, read.refFrameTTRSIds, read.viewPlanes,
        read.captureDAKIds, read.captureViewIds, read.cameras, read.orderGroups);
  }
  // Chosen over the document overload by its factory argument. The count is handed on as given and
  // is not compared with the length of the values, so keeping the two in step is up to the test.
  static HRESULT CreateDAKLightModel(QORDAKLightServices& services, QORIDAKLightModelFactory* factory,
                                     QORIDAKLightSet* set, int count, _SEQUENCE_CORBAAny values) {
    return services.CreateDAKLightModel(factory, set, count, std::move(values));
  }
  // Has the same shape as the other creation forwarders: an int and a _SEQUENCE_CORBAAny, the
  // types in which LegacyRead keeps each count and its values. Passing a member of a LegacyRead by
  // name copies it, so the read can be used again afterwards.
  static HRESULT CreateDAKLightView(QORDAKLightServices& services, QORIDAKLightModelFactory* factory,
                                    QORIDAKLightSet* set, int count, _SEQUENCE_CORBAAny values) {
    return services.CreateDAKLightView(factory, set, count, std::move(values));
  }
  static HRESULT CreateTTRSLight(QORDAKLightServices& services, QORIDAKLightModelFactory* factory, QORIDAKLightSet* set,
                                 int count, _SEQUENCE_CORBAAny values) {
    return services.CreateTTRSLight(factory, set, count, std::move(values));
  }
  static HRESULT CreateRefFrameLight(QORDAKLightServices& services, QORIDAKLightModelFactory* factory,
                                     QORIDAKLightSet* set, int count, _SEQUENCE_CORBAAny values) {
    return services.CreateRefFrameLight(factory, set, count, std::move(values));
  }
  static HRESULT CreateDAKLightCapture(QORDAKLightServices& services, QORIDAKLightModelFactory* factory,
                                       QORIDAKLightSet* set, int count, _SEQUENCE_CORBAAny values) {
    return services.CreateDAKLightCapture(factory, set, count, std::move(values));
  }
  // The node list is a by-value parameter moved into the operation. A test that passes a
  // LegacyRead list by name gives away a copy; one that passes it with std::move should not read
  // that list again.
  static HRESULT AssoDAKLinkTTRSModel(QORDAKLightServices& s, QORIDAKLightSet* set, QORListValDOM_Node a) {
    return s.AssoDAKLinkTTRSModel(set, std::move(a));
  }
  static HRESULT AssoDAKOrderGroup(QORDAKLightServices& s, QORIDAKLightSet* set, QORListValDOM_Node a) {
    return s.AssoDAKOrderGroup(set, std::move(a));
  }
  // Both lists have the same type, so only their order tells them apart; it must follow the order
  // the operation expects.
  static HRESULT AssoDAKViewLink(QORDAKLightServices& s, QORIDAKLightSet* set, QORListValDOM_Node a,
                                 QORListValDOM_Node b) {
    return s.AssoDAKViewLink(set, std::move(a), std::move(b));
  }
  static HRESULT AssoDAKRefFrameLink(QORDAKLightServices& s, QORIDAKLightSet* set, QORListValDOM_Node a) {
    return s.AssoDAKRefFrameLink(set, std::move(a));
  }
  static HRESULT AssoDAKTTRSLink(QORDAKLightServices& s, QORIDAKLightSet* set, QORListValDOM_Node a) {
    return s.AssoDAKTTRSLink(set, std::move(a));
  }
  static HRESULT AssoRefFrameTTRSLink(QORDAKLightServices& s, QORIDAKLightSet* set, QORListValDOM_Node a) {
    return s.AssoRefFrameTTRSLink(set, std::move(a));
  }
  // Takes three lists of one type, where the same care with their order applies.
  static HRESULT AssoCaptureLink(QORDAKLightServices& s, QORIDAKLightSet* set, QORListValDOM_Node a,
                                 QORListValDOM_Node b, QORListValDOM_Node c) {
    return s.AssoCaptureLink(set, std::move(a), std::move(b), std::move(c));
  }

  // Generation half.
  static HRESULT BufferizeRep(QORRep* rep, QORUnicodeString& text, unsigned int* releaseTarget) {
    // Called on the class and not on an instance, which compiles only while the operation is
    // static. This is why the forwarder takes no service, and it is the same for the others here
    // without one.
    return QORDAKLightServices::BufferizeRep(rep, text, releaseTarget);
  }
  static HRESULT BufferizeThumbnail(_SEQUENCE_octet* octets, QORUnicodeString& text) {
    return QORDAKLightServices::BufferizeThumbnail(octets, text);
  }
  static HRESULT BufferizeDAKThumbnail(QORBaseUnknown* object, QORUnicodeString& text) {
    return QORDAKLightServices::BufferizeDAKThumbnail(object, text);
  }
  static HRESULT BufferizeSetThumbnails(QORIKOVSet* set, QORUnicodeString& hideAll, QORUnicodeString& showAnnotations,
                                        QORUnicodeString& showAll) {
    // The three texts share a type and go through in the order hide all, show annotations, show
    // all.
    return QORDAKLightServices::BufferizeSetThumbnails(set, hideAll, showAnnotations, showAll);
  }
  static HRESULT BufferizeBodyInst(QORBaseUnknown* capture, QORListValQORUnicodeString& hidden,
                                   QORListValQORUnicodeString& visible, QORListValQORUnicodeString& visibleComponents,
                                   QORIPavexExportManager* exportManager) {
    // Hidden comes before visible, and the visible components come last; the three lists have one
    // type, so an exchange would go unnoticed by the compiler.
    return QORDAKLightServices::BufferizeBodyInst(capture, hidden, visible, visibleComponents, exportManager);
  }
  static HRESULT FillInstBodyValues(QORIUnknownList* list, QORListValQORUnicodeString& values) {
    return QORDAKLightServices::FillInstBodyValues(list, values);
  }
  static HRESULT BufferizeMultiClipping(QORBaseUnknown* view, QORRawCollPV& views, QORListValQORUnicodeString& values) {
    return QORDAKLightServices::BufferizeMultiClipping(view, views, values);
  }
  static HRESULT ExtractHyperlinks(QORBaseUnknown* object, QOROmxList<HyperlinkCompExtLinks>& hyperlinks,
                                   QORUnicodeString& hiddenText) {
    return QORDAKLightServices::ExtractHyperlinks(object, hyperlinks, hiddenText);
  }

  // Stored representations (loading half).
  static HRESULT GetLightRep(QORQVRContainer* container, QORRepList*& list) {
    // The list is a reference to a pointer, so the operation can set the caller's own pointer; a
    // test passes a named pointer variable.
    return QORDAKLightServices::GetLightRep(container, list);
  }
  // Overloaded on the argument: a pointer to a rep list comes here, a collection goes to the next
  // one. Both take a reference, so the operation can alter the caller's variable itself.
  static HRESULT ReleaseList(QORRepList*& list) { return QORDAKLightServices::ReleaseList(list); }
  static HRESULT ReleaseList(QORRawCollPV& collection) { return QORDAKLightServices::ReleaseList(collection); }

  // Generation driver and gathering.
  static HRESULT GenerateFinalStream(const QORUnicodeString& xml, QORDAKXMLMode mode, QORUnicodeString& text,
                                     char** buffer, int* length, int* compressedLength) {
    return QORDAKLightServices::GenerateFinalStream(xml, mode, text, buffer, length, compressedLength);
  }
  // Reaches the overload of GenerateFinalStream that takes bytes. With a name of its own, a test
  // can pass a string literal or a std::string without having to choose between the two overloads.
  // The view does not own its characters, so they must outlive the call.
  static HRESULT GenerateFinalStreamFromBytes(std::string_view xml, QORDAKXMLMode mode, QORUnicodeString& text,
                                              char** buffer, int* length, int* compressedLength) {
    return QORDAKLightServices::GenerateFinalStream(xml, mode, text, buffer, length, compressedLength);
  }
  static HRESULT GenerateNewXMLAnnotationSize(QORDAKLightServices& services, QORRawCollPV annotations,
                                              QORLightXmlElement& section) {
    // The collection is the forwarder's own copy, so entries the operation adds to it or removes
    // from it do not show in the test's collection.
    return services.GenerateNewXMLAnnotationSize(annotations, section);
  }
  static HRESULT GenerateNewXMLFake(QORDAKLightServices& services, QORIKOVSet* set, QORLightXmlElement& section) {
    return services.GenerateNewXMLFake(set, section);
  }
  // Lets tests work with separate collections where the operation takes one Gathered structure: it
  // copies the rep pointers in, fills the collections, runs the gathering and copies the
  // collections back.
  static HRESULT GrabListOfHBQReps(QORDAKLightServices& services, QORIDAKList* sets, QORRepList** lists,
                                   QORRawCollPV& annotations, QORRawCollPV& views, QORRawCollPV& ttrs,
                                   QORRawCollPV& referenceFrames, QORRawCollPV& captures, QORRawCollPV& geometries) {
    QORDAKLightServices::Gathered gathered;
    // The array must have at least as many entries as gathered.reps, because that size drives the
    // loop. Only the pointers are copied, so what is added to the lists is visible to the test,
    // but a pointer replaced in gathered.reps is not written back.
    for (std::size_t k = 0; k < gathered.reps.size(); ++k) gathered.reps[k] = lists[k];
    // The gathering appends: the collections go in as they are and come back with what it added.
    const std::pair<QORRawCollPV*, QORRawCollPV*> collections[] = {{&annotations, &gathered.annotations},
                                                                   {&views, &gathered.views},
                                                                   {&ttrs, &gathered.ttrs},
                                                                   {&referenceFrames, &gathered.referenceFrames},
                                                                   {&captures, &gathered.captures},
                                                                   {&geometries, &gathered.geometries}};
    // The copy back replaces each collection whole, so entries the test put in would be lost
    // without this step. With two entries given and three gathered, five come back and not three.
    for (const auto& [given, held] : collections) *held = *given;
    const HRESULT result = services.GrabListOfHBQReps(sets, gathered);
    // Runs whatever the result was, so after a failure the test still sees what the collections
    // held at that point.
    for (const auto& [given, held] : collections) *given = *held;
    return result;
  }
  static HRESULT GrabListOfQVReps(QORDAKLightServices& services, QORIDAKList* sets, QORRepList** reps) {
    return services.GrabListOfQVReps(sets, reps);
  }
  // The service is the only input, so a test has to pass the same object it gathered with.
  static void RestoreGatheredModel(QORDAKLightServices& services) { services.RestoreGatheredModel(); }
  static void EndGatheredList(QORDAKLightServices& services, QORRepList& list) { services.EndGatheredList(list); }
  static HRESULT CasSecondaryTTRS(QORIDAK* annotation, QORITTRSList** list) {
    return QORDAKLightServices::CasSecondaryTTRS(annotation, list);
  }
  // Picked when the caller passes a collection; the overload above returns its result through an
  // ITTRS list pointer instead.
  static HRESULT CasSecondaryTTRS(QORIDAK* annotation, QORRawCollPV& collection) {
    return QORDAKLightServices::CasSecondaryTTRS(annotation, collection);
  }
  static HRESULT GetSecondaryTTRSFromDAK(QORIDAK* annotation, const QORUnicodeString& name, QORITTRS** ttrs) {
    return QORDAKLightServices::GetSecondaryTTRSFromDAK(annotation, name, ttrs);
  }
  static HRESULT CasAssociatedVisu(QORDAKLightServices& services, QORIDAKComponent* annotation, QOR3DBagRep** bag,
                                   QORListValQORBaseUnknown_var& associated) {
    return services.CasAssociatedVisu(annotation, bag, associated);
  }
  static HRESULT CasAnnotationSketch(QORDAKLightServices& services, QORIDAKView* view, QORRep** rep) {
    return services.CasAnnotationSketch(view, rep);
  }
  static HRESULT GetProjTolZoneDims(QORIDAKComponent* annotation, QORIDAKList** dimensions) {
    return QORDAKLightServices::GetProjTolZoneDims(annotation, dimensions);
  }
  static HRESULT GetRGE(QORITTRS* ttrs, QORListValQORBaseUnknown_var& rges) {
    return QORDAKLightServices::GetRGE(ttrs, rges);
  }
  static HRESULT GetSaveQVRSetList(QORIDAKList* sets, QORIDAKList** saved) {
    return QORDAKLightServices::GetSaveQVRSetList(sets, saved);
  }
  static HRESULT RemoveGP(QORRep* rep) { return QORDAKLightServices::RemoveGP(rep); }
  static bool ApplyFilter(int kind) { return QORDAKLightServices::ApplyFilter(kind); }

  // Annotation and set nodes.
  static HRESULT GenerateNewXMLAnnotationSet(QORDAKLightServices& services, QORIDAKList* sets, QORLightXmlElement& root,
                                             QORIKOVSet** firstSet, unsigned int* releaseTarget) {
    // The root is passed by reference, so nodes the operation adds to it are there for the test to
    // examine afterwards.
    return services.GenerateNewXMLAnnotationSet(sets, root, firstSet, releaseTarget);
  }
  static HRESULT GenerateNewXMLAnnotation(QORDAKLightServices& services, QORRawCollPV annotations, QORRawCollPV ttrs,
                                          QORRawCollPV referenceFrames, QORRawCollPV geometries, QORRepList* reps3D,
                                          QORRepList* alternativeReps, QORRepList* sketchReps,
                                          QORLightXmlElement& section, unsigned int* releaseTarget) {
    // Four collections of one type and then three rep lists of one type go through by position:
    // annotations, TTRS, reference frames, geometries, followed by the 3D, alternative and sketch
    // reps.
    return services.GenerateNewXMLAnnotation(std::move(annotations), std::move(ttrs), std::move(referenceFrames),
                                             std::move(geometries), reps3D, alternativeReps, sketchReps, section,
                                             releaseTarget);
  }

  // Reference frame nodes.
  static HRESULT GenerateNewXMLTTRS(QORDAKLightServices& services, QORRawCollPV ttrs, QORIKOVSet* set,
                                    QORLightXmlElement& section, QORRawCollPV& geometries,
                                    QORIPavexExportManager* exportManager) {
    // The TTRS collection is moved in, but geometries stays a reference, so changes made to it
    // reach the test, which can then hand it to GenerateNewXMLCG.
    return services.GenerateNewXMLTTRS(std::move(ttrs), set, section, geometries, exportManager);
  }
  static HRESULT GenerateNewXMLCG(QORDAKLightServices& services, QORRawCollPV geometries, QORRawCollPV ttrs,
                                  QORRepList* geometryReps, QORLightXmlElement& section, unsigned int* releaseTarget) {
    // Geometries come first here and the TTRS second, and both are taken by value, so the test's
    // collections keep their entries.
    return services.GenerateNewXMLCG(std::move(geometries), std::move(ttrs), geometryReps, section, releaseTarget);
  }
  static HRESULT GenerateNewXMLRefFrame(QORDAKLightServices& services, QORRawCollPV referenceFrames,
                                        QORRawCollPV annotations, QORRawCollPV ttrs, QORLightXmlElement& section) {
    return services.GenerateNewXMLRefFrame(std::move(referenceFrames), std::move(annotations), std::move(ttrs),
                                           section);
  }

  // View and capture nodes.
  static HRESULT GenerateNewXMLDAKView(QORDAKLightServices& services, QORRawCollPV annotations, QORRawCollPV views,
                                       QORRepList* viewReps, QORRepList* sectionReps, QORLightXmlElement& section,
                                       unsigned int* releaseTarget) {
    return services.GenerateNewXMLDAKView(std::move(annotations), std::move(views), viewReps, sectionReps, section,
                                          releaseTarget);
  }
  static HRESULT GenerateNewXMLCapture(QORDAKLightServices& services, QORRawCollPV annotations, QORRawCollPV captures,
                                       QORRawCollPV views, QORRawCollPV geometries, QORRepList* firstReps,
                                       QORRepList* secondReps, QORRepList* thirdReps, QORLightXmlElement& section,
                                       unsigned int* releaseTarget, QORIPavexExportManager* exportManager) {
    // The order is annotations, captures, views, geometries, and then the three rep lists; the
    // compiler cannot catch an exchange within either group.
    return services.GenerateNewXMLCapture(std::move(annotations), std::move(captures), std::move(views),
                                          std::move(geometries), firstReps, secondReps, thirdReps, section,
                                          releaseTarget, exportManager);
  }

  // Old light-model XML.
  static HRESULT GenerateXMLAnnotationSet(QORDAKLightServices& services, QORIDAKList* sets, QORLightXmlElement& parent,
                                          QORIKOVSet** first) {
    return services.GenerateXMLAnnotationSet(sets, parent, first);
  }
  static HRESULT GenerateXMLTTRS(QORDAKLightServices& services, QORRawCollPV ttrs, QORIKOVSet* set,
                                 QORLightXmlElement& section) {
    // Unlike GenerateNewXMLTTRS, this older form has no geometries to hand back and no export
    // manager.
    return services.GenerateXMLTTRS(std::move(ttrs), set, section);
  }
  static HRESULT GenerateXMLCapture(QORDAKLightServices& services, QORRawCollPV annotations, QORRawCollPV captures,
                                    QORRawCollPV views, QORRawCollPV geometries, QORLightXmlElement& section) {
    // Takes the same four collections in the same order as GenerateNewXMLCapture, but no rep
    // lists, release target or export manager.
    return services.GenerateXMLCapture(std::move(annotations), std::move(captures), std::move(views),
                                       std::move(geometries), section);
  }
  static HRESULT GenerateXMLCG(QORDAKLightServices& services, QORRawCollPV geometries, QORRawCollPV ttrs,
                               QORLightXmlElement& section) {
    return services.GenerateXMLCG(std::move(geometries), std::move(ttrs), section);
  }
  static HRESULT GenerateXMLDAKView(QORDAKLightServices& services, QORRawCollPV annotations, QORRawCollPV views,
                                    QORLightXmlElement& section) {
    // Annotations go before views, as in GenerateNewXMLDAKView, so a test can feed the same two
    // collections to both forms.
    return services.GenerateXMLDAKView(std::move(annotations), std::move(views), section);
  }
};
