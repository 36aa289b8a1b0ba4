#pragma once
#include <array>
#include <cstddef>
#include <list>
#include <memory>
#include <string_view>

#include "QORDAKLightModelExport.h"
#include "QORDAKXMLMode.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORCORBAAny.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "product/QORIProduct.h"
#include "product/QORIProductRep.h"
#include "visualization/QOR3DViewpoint.h"
#include "xml/QORDOM.h"
// For the generation half.
#include "annotations/HyperlinkCompExtLinks.h"
#include "annotations/QOROmxList.h"
#include "framework/QORLists.h"
#include "framework/QOROctetSequence.h"

class QORDocument;
class QORIDAK;
class QORIDAKLightSet;
class QORIDAKComponent;
class QORIDAKList;
class QORIDAKLightModelFactory;
class QORIDAKSet;
class QORITTRS;
class QORITTRSList;
class QORLightXmlElement;
class QORQVRContainer;
class QOR3DBagRep;
struct QORDAKGatheringJournal;
class QORIDAKView;
class QORIDAKExtractionView;
class QORIKOVSet;
class QORIPavexExportManager;
class QORIUnknownList;
class QORRep;

// The representation lists of a generation: representations in collection order (a null entry
// where an object has none). Who ends them is said where they are filled.
using QORRepList = std::list<QORRep*>;

// The exported service class through which the host loads, shows and generates light models. A
// caller makes one object for one task, calls its operations and destroys it. No exception leaves
// it: memory that runs out gives an operation's failure (E_FAIL where none is said), the empty text
// or null, and a generation or the load of an instance that met it fails.
//
// The class spans the module: its object, filtered layer and small shared operations are defined in
// loading/QORDAKLightServices.cpp; its loading, representation and generation halves in units of
// their own in loading/ and generation/, named after the part of the class they hold.
class QOR_DAK_API QORDAKLightServices {
 public:
  // Refreshes the filtered layer from "QORDX_NOT_EXPORTED_KOV_LAYER" and makes the owned viewpoint.
  QORDAKLightServices();
  QORDAKLightServices(const QORDAKLightServices&) = delete;
  QORDAKLightServices& operator=(const QORDAKLightServices&) = delete;
  virtual ~QORDAKLightServices();

  // --- Object, filtered layer and small shared operations ---------------------------------------
  // The document of the current editor (a part or process, or the reference document of the first
  // product of the UI-active path), or null.
  QORDocument* GetCurrentDocument();
  // The document's name in its environment; empty when it has none.
  QORUnicodeString GetDocName(const QORDocument* document);
  // Replaces every "." of the text by the local decimal separator (when it is another one).
  HRESULT ConvertFloatRepFromLocal(QORUnicodeString* text);

  // The process-wide filtered layer (-1.0: no layer filtered).
  static double GetFilteredLayer();

  // --- Loading (document loading, current streams) ----------------------------------------------
  // The light sets of a lightweight document for the host. With no current document, or one
  // without root product, the document's own light model is loaded when `load` is set. Otherwise
  // each instance whose document name (the parallel entry of `names`, both 1-based) is the
  // document's gives the set its light-model handler holds or, with `load`, a freshly loaded and
  // shown one (only the first instance of the document is loaded in a call). The instances are
  // QORBaseUnknown pointers. Each set is appended to *list; the instances that got one are removed
  // from both lists. 0; E_UNEXPECTED (reported) for a null argument or lists of different sizes.
  // Failures of single instances are reported, never returned.
  HRESULT GetDAKLightModel(QORDocument* document, QORIDAKList** list, unsigned char load, QORRawCollPV* instances,
                           QORListValQORUnicodeString* names);
  // Shows the hidden representations of the set's annotations, views and constructed geometries.
  // 0, or E_FAIL for a null set.
  HRESULT SetVisProperties(QORIDAKLightSet* set);

 private:
  // The document's own light model appended to *list (the list's add result), or E_FAIL when the
  // document has no annotation container or no set came of it.
  HRESULT CreateDAKLightModel(QORDocument* document, QORIDAKList** list);
  // The set held by the instance's light-model handler (found = 1), or none (found = 0, result 0).
  // E_UNEXPECTED (reported) for null arguments and for a held object that is not a light set.
  HRESULT GetLightSetHandleFromPrdInst(QORBaseUnknown_var& instance, QORIDAKLightSet** set, unsigned char& found);
  // Loads the light model of one instance: from the lightweight document's annotation container
  // by its version, else from the stream held by the reference product's handler; a set that came
  // is shown in the current document (loaded = 1). 0, with *set null and loaded 0 when nothing
  // came; E_UNEXPECTED (reported) for null arguments or when the set cannot be shown (no set is
  // handed out then).
  HRESULT LoadLightSetHandleFromPrdInst(QORIProduct_var& product, QORIProductRep_var& representation,
                                        QORDocument* current, QORDocument* document, QORIDAKLightSet** set,
                                        QORUnicodeString& stream, unsigned char& loaded);
  // Registers the set as navigation and 3D visualisation provider of the document, redraws the
  // representation and notifies its model events of the set's creation. 0; E_UNEXPECTED
  // (reported) when any of it cannot be done (the providers registered are then taken out).
  HRESULT AddRepVisuProvider(QORBaseUnknown_var& representation, QORDocument* document, QORIDAKLightSet* set);
  // Shows the hidden representations of one list of the set: 1 annotations, 2 views, 3 constructed
  // geometries. 0 (also for another kind), or E_FAIL for a null set.
  HRESULT AssocAllRepWithModel(QORIDAKLightSet* set, int kind);

  // The readers of the stored streams. *set is nulled at entry and holds a new set for the caller
  // only when the reader succeeded.
  // The plain stream of the container's child "QORDAKModelCont" through the parser. The parser's
  // result, or E_FAIL (nothing reported) when there is no container, child, stream or text.
  HRESULT GenerateWithNewParser(QORIProductRep_var representation, QORDocument* document, QORQVRContainer* container,
                                QORIDAKLightSet** set);
  // GetLightSetFromQVRCont: 0, or E_UNEXPECTED (reported).
  HRESULT NewGenerateWithNewParser(QORBaseUnknown_var representation, QORDocument* document, QORQVRContainer* container,
                                   QORIDAKLightSet** set, QORUnicodeString& stream);
  // A set from `stream` when it is not empty, else from the container's compressed stream; the
  // caller's text is never written. 0, or E_UNEXPECTED (reported).
  HRESULT GetLightSetFromQVRCont(QORBaseUnknown_var& representation, QORDocument* document, QORQVRContainer* container,
                                 QORIDAKLightSet** set, const QORUnicodeString& stream);
  // The light-model text of the container's compressed stream into `text`, read from where the
  // container's streamer stands by the unstream toolbox, whose three numbers are handed on
  // unchanged to its inflation. 0 (the text untouched when the container's streamer is empty), or
  // E_UNEXPECTED (reported) for a null container, a stream that cannot be read or uncompressed, or
  // an empty text. The streamer is put back where it stood.
  HRESULT ReadStringStreamFromQVRCont(QORQVRContainer* container, QORUnicodeString& text);
  // A set from a light-model text through the parser (flag 0, a null buffer and 0, 0), its
  // document set to `document`. 0, or E_UNEXPECTED (reported)
  // for an empty text, a null out-pointer, a representation that is not an object, or a text the
  // parser refuses.
  HRESULT CreateLightSetFromStringStream(QORBaseUnknown_var& representation, QORDocument* document,
                                         QORUnicodeString& text, QORIDAKLightSet** set);

  // --- Legacy light-model document ------------------------------------------------------------
  // A set made through a kernel container of its own (its owner the representation, its document
  // `document`), filled from the legacy document of the container's child "QORDAKModelCont": the
  // set record, the records of each kind and the links between them. *set is nulled at entry. The
  // result of the set's creation (so a document that is missing, damaged or of another version
  // than its container gives an empty set and 0), or E_FAIL for a null representation or
  // out-pointer or when no container or set can be made.
  HRESULT GenerateWithOldParser(QORIProductRep_var representation, QORDocument* document, QORQVRContainer* container,
                                QORIDAKLightSet** set);
  // Reads the legacy document of the container into the set's values, the records of each kind
  // (count and values, record after record) and the link elements of each tag (document order).
  // What the outputs held before is replaced; every child node of a kind element counts, and one
  // that gives no value (whitespace, a comment) holds no record. 0; E_FAIL for a null container,
  // no child, stream, text or octet, and E_FAIL reported when the document itself is at fault: a
  // text with other characters than uppercase hexadecimal digits (a trailing odd one is ignored),
  // a document that does not parse, a root "Ver" (read as "%d") other than the container's
  // version, or a child node that gives some values but not exactly its record's, which would
  // move later values into other records. Every output is then left empty.
  HRESULT ExtractAttributes(QORQVRContainer* container, const DOMString& setTag, _SEQUENCE_CORBAAny& setValues,
                            int& annotationCount, _SEQUENCE_CORBAAny& annotations, int& viewCount,
                            _SEQUENCE_CORBAAny& views, int& ttrsCount, _SEQUENCE_CORBAAny& ttrs, int& refFrameCount,
                            _SEQUENCE_CORBAAny& refFrames, int& captureCount, _SEQUENCE_CORBAAny& captures,
                            QORListValDOM_Node& ttrsIds, QORListValDOM_Node& viewDAKIds, QORListValDOM_Node& datumIds,
                            QORListValDOM_Node& geometryIds, QORListValDOM_Node& refFrameTTRSIds,
                            QORListValDOM_Node& viewPlanes, QORListValDOM_Node& captureDAKIds,
                            QORListValDOM_Node& captureViewIds, QORListValDOM_Node& cameras,
                            QORListValDOM_Node& orderGroups);
  // The record creators: `count` records of the kind, record k starting at value k * size + 1 of
  // `values`, each a new object of the set made through the factory. A record the sequence does
  // not hold whole ends the creation; a value of another type than its position's reads as 0 or
  // the empty text. E_FAIL for a null factory or set; the annotation creator also when it made no
  // annotation; else 0.
  HRESULT CreateDAKLightModel(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set, int count,
                              _SEQUENCE_CORBAAny values);
  HRESULT CreateDAKLightView(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set, int count,
                             _SEQUENCE_CORBAAny values);
  HRESULT CreateTTRSLight(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set, int count,
                          _SEQUENCE_CORBAAny values);
  HRESULT CreateRefFrameLight(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set, int count,
                              _SEQUENCE_CORBAAny values);
  HRESULT CreateDAKLightCapture(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set, int count,
                                _SEQUENCE_CORBAAny values);
  // The link passes: the k-th object of a kind (set order) takes the values of the k-th link
  // element of its tag. E_FAIL when the pass cannot start (see each), else 0. A value that cannot
  // be used (of another type, a position that names no object, a text field that holds no number)
  // is reported and skipped or read as 0; the other values and links are made all the same.
  // Annotations' TTRS link ids ("TId"); only when there are as many elements as annotations.
  HRESULT AssoDAKLinkTTRSModel(QORIDAKLightSet* set, QORListValDOM_Node ttrsIds);
  // Annotations' order groups ("Gr": annotation positions); only with one element per annotation.
  HRESULT AssoDAKOrderGroup(QORIDAKLightSet* set, QORListValDOM_Node orderGroups);
  // Views' annotations ("DAKId": positions) and plane geometry ("Mt": normal with an optional
  // second direction, then the origin); both lists must hold elements.
  HRESULT AssoDAKViewLink(QORIDAKLightSet* set, QORListValDOM_Node viewDAKIds, QORListValDOM_Node viewPlanes);
  // Reference frames' datum annotations ("DaId": positions).
  HRESULT AssoDAKRefFrameLink(QORIDAKLightSet* set, QORListValDOM_Node datumIds);
  // TTRS' geometry paths ("GId": one ";"-separated text a path).
  HRESULT AssoDAKTTRSLink(QORIDAKLightSet* set, QORListValDOM_Node geometryIds);
  // Reference frames' TTRS link ids ("RefTI").
  HRESULT AssoRefFrameTTRSLink(QORIDAKLightSet* set, QORListValDOM_Node refFrameTTRSIds);
  // Captures' annotations ("IdDAK"), views ("IdView") and camera ("Cam": origin, direction,
  // zenith, then optionally target and camera type). E_FAIL only for a null set.
  HRESULT AssoCaptureLink(QORIDAKLightSet* set, QORListValDOM_Node captureDAKIds, QORListValDOM_Node captureViewIds,
                          QORListValDOM_Node cameras);

 public:
  // --- Stored representations and display settings ---------------------------------------------
  // The stored 2D representation of a light object (child container "QORDAKDAK2DCont" of the
  // document's "G1G2_HBQ", classes "QOR2DBagRep" and "QOR2DCustomRep"), its stored 3D one
  // ("QORDAKDAKCont", "QOR3DBagRep") and a capture's ("QORDAKCapCont", "QOR3DBagRep"). *rep is
  // nulled first. 0 when the child container exists and its bytes can be read: *rep then receives
  // a new representation for the caller, or stays null when the container stores none for the
  // object's index (an empty stream, a count of 0, an index outside 1 to the count, a class the
  // container does not take). E_FAIL, with *rep null, when the child container is missing and also
  // when its bytes are bad (a count or an offset outside the stream, a class name or data that
  // cannot be read): bad bytes are a failure, never success with nothing handed out.
  static HRESULT Get2DRep(QORBaseUnknown* object, QORRep** rep);
  static HRESULT Get3DRep(QORBaseUnknown* object, QORRep** rep);
  static HRESULT GetCaptureRep(QORBaseUnknown* object, QORRep** rep);

  // Switches the three multi-representation display settings of the annotation editor to the
  // single-representation state (false, true, false) when they are in the state (any, false, true),
  // updating the display of the listed objects. The settings found go to first, second and third;
  // changed tells whether they were switched. 0 when already in that state or switched; E_FAIL
  // for a null pointer, a missing settings component, any other state, or when the switch cannot
  // be completed (the settings are then put back as they were).
  static HRESULT DeActivateMultiGraphRep(unsigned char* first, unsigned char* second, unsigned char* third,
                                         unsigned char& changed, QORIDAKList* list);
  // Puts back the settings that DeActivateMultiGraphRep found, when it changed them.
  static HRESULT ReActivateMultiGraphRep(unsigned char first, unsigned char second, unsigned char third,
                                         unsigned char changed, QORIDAKList* list);

  // --- Generation --------------------------------------------------------------------------------
  // The double form of the light-model XML: the shortest text that reads back to the value, with a
  // value within 1e-5 of 0 (bounds included, negative zero too) written "0".
  static QORUnicodeString QORDoubleToString(const double& value);

  // The light-model XML of the sets, in the form `mode` asks: mode 0 fills buffer (new, the
  // caller's, freed with free()), length (UTF-8 bytes) and compressedLength; modes 1 and 2 fill
  // text. version receives the light-model version. releaseTarget, optional, is the target release
  // of the representations; exportManager, optional, gives assembly paths. 0; E_FAIL when the
  // gathering fails; E_UNEXPECTED for a null set list or when the text, its dump or the final
  // stream cannot be made; E_INVALIDARG for an unknown mode. The full model is left as it was.
  HRESULT GenerateXmlKOVLightModel(QORIDAKList* sets, QORDAKXMLMode mode, int& version, QORUnicodeString& text,
                                   char** buffer, int* length, int* compressedLength,
                                   unsigned int* releaseTarget = nullptr,
                                   QORIPavexExportManager* exportManager = nullptr);
  // The Base64 light model of one object: 0, or E_FAIL. The gathering takes sets only, so an
  // annotation is refused (reported) rather than answered with a document that lacks it.
  static HRESULT GetKOVLightModelBlob(QORBaseUnknown* annotation, QORUnicodeString& blob, int& version);
  // The light model of two sets, the second written first. The driver's result, or E_FAIL when a
  // set is null or the list cannot be made.
  HRESULT MergeAndGenerateXmlKOVLightModel(QORIDAKSet* first, QORIDAKSet* second, QORDAKXMLMode mode, int& version,
                                           QORUnicodeString& text, char** buffer, int* length, int* compressedLength,
                                           unsigned int* releaseTarget = nullptr);

  // The old light-model XML ("TolerancingData") of the sets to save (lightweight-save flag 1),
  // written as one string into the streamer of the container's child "QORDAKModelCont" (replacing
  // what it held); the container takes the light-model version. The representations gathered with
  // it go to the caller in reps1 to reps8 (the gathering's kAnnotationReps, kViewReps,
  // kViewSectionReps, kMadeSectionReps, kAnnotation2DReps, kCaptureSectionReps, kGeometryReps and
  // kCaptureReps, in collection order). reps1 to reps5 must exist; reps6 to reps8 are made for the
  // caller when null. The representations of reps1, reps2, reps4, reps5 and reps6 that have no model
  // identificator were made for the generation and are the caller's to end; reps3, reps7 and reps8
  // hold only the model's own or entries of reps4, never to be ended. `object` must not be null and
  // is not read. 0 when the document was written; E_FAIL for a missing argument, a failed gathering,
  // a container without that child or a text that could not be written (nothing written then;
  // the lists are filled all the same once the gathering ran). What the gathering changed in the
  // model for these representations stays until this object goes or generates again, so that the
  // caller stores them as they were gathered.
  HRESULT GenerateKOVLightModel(QORIDAKList* sets, QORQVRContainer* container, QORBaseUnknown* object,
                                QORRepList** reps1, QORRepList** reps2, QORRepList** reps3, QORRepList** reps4,
                                QORRepList** reps5, QORRepList** reps6, QORRepList** reps7, QORRepList** reps8);

 private:
  // Base64 of the representation's scene-graph bytes (with the target release when one is given).
  // 0; E_FAIL ("DAK Abend" reported) for a null representation or a writer failure, the text then
  // left as it was; an encoder failure leaves the text empty.
  static HRESULT BufferizeRep(QORRep* rep, QORUnicodeString& text, unsigned int* releaseTarget);
  // Base64 of the octets: 0, or E_FAIL (no text) for a null or empty sequence.
  static HRESULT BufferizeThumbnail(_SEQUENCE_octet* octets, QORUnicodeString& text);
  // The object's own thumbnail (kind 1) as Base64: 0, or E_FAIL when there is none.
  static HRESULT BufferizeDAKThumbnail(QORBaseUnknown* object, QORUnicodeString& text);
  // The set's display-switch thumbnails (kinds 2, 3, 4) as Base64: 0 only when all three were
  // written, else E_FAIL.
  static HRESULT BufferizeSetThumbnails(QORIKOVSet* set, QORUnicodeString& hideAll, QORUnicodeString& showAnnotations,
                                        QORUnicodeString& showAll);
  // Body-instance path texts of a capture ("%d " per id): those of a light capture's stored paths,
  // or of a full capture's hidden and shown part instances and bodies; with an export manager also
  // the assembly paths of its visible components. 0; E_FAIL for a null capture; E_UNEXPECTED when
  // the visible components cannot be read.
  static HRESULT BufferizeBodyInst(QORBaseUnknown* capture, QORListValQORUnicodeString& hidden,
                                   QORListValQORUnicodeString& visible, QORListValQORUnicodeString& visibleComponents,
                                   QORIPavexExportManager* exportManager);
  // One body-instance path text per item of the list, from the geometry path id of the item's path
  // element; items that give none are skipped. 0 when every item gave a text (or the list is
  // empty), else E_FAIL.
  static HRESULT FillInstBodyValues(QORIUnknownList* list, QORListValQORUnicodeString& values);
  // The multi-clipping values of a view: inverted flag, origin, normal, one text per profile point,
  // then the positions of its compounding views in `views`.
  static HRESULT BufferizeMultiClipping(QORBaseUnknown* view, QORRawCollPV& views, QORListValQORUnicodeString& values);
  // What the Hyperlinks node of an object needs: its hyperlinks and its hidden text. Always 0.
  static HRESULT ExtractHyperlinks(QORBaseUnknown* object, QOROmxList<HyperlinkCompExtLinks>& hyperlinks,
                                   QORUnicodeString& hiddenText);

  // --- Stored representations (private half) ---------------------------------------------------
  // Every "QOR3DBagRep" of a container's own stream (a count, then class name and data each),
  // appended to the list (made when null: then the result starts at 0, else at E_FAIL). 0 once the
  // stream was read; E_FAIL for a null container, a damaged stream or an entry of a class it does
  // not know (what this call appended is then ended and taken out again).
  static HRESULT GetLightRep(QORQVRContainer* container, QORRepList*& list);
  // Ends every representation of the list that no model object keeps (no identificator, or id 0);
  // the list itself stays the caller's. E_FAIL for a null list.
  static HRESULT ReleaseList(QORRepList*& list);
  // Releases the reference each non-null element holds; the collection stays the caller's.
  static HRESULT ReleaseList(QORRawCollPV& collection);

  // --- Generation driver (private half) --------------------------------------------------------
  // The document text in the output form of `mode`: 0, or E_UNEXPECTED (reported) for an empty
  // text, a compression or Base64 failure, or an unknown mode. The text is taken by value: the
  // driver hands over its own, which the plain form then becomes without a copy.
  static HRESULT GenerateFinalStream(QORUnicodeString xml, QORDAKXMLMode mode, QORUnicodeString& text, char** buffer,
                                     int* length, int* compressedLength);
  // The same from the document's UTF-8 bytes, which every form but the plain text is made of.
  static HRESULT GenerateFinalStream(std::string_view xml, QORDAKXMLMode mode, QORUnicodeString& text, char** buffer,
                                     int* length, int* compressedLength);
  // Size of RootDAKs: the annotation count less those on the filtered layer. Always 0.
  HRESULT GenerateNewXMLAnnotationSize(QORRawCollPV annotations, QORLightXmlElement& section);
  // The three display switches of a set under RootFakes, thumbnails through BufferizeSetThumbnails.
  // E_FAIL for a null set.
  HRESULT GenerateNewXMLFake(QORIKOVSet* set, QORLightXmlElement& section);

  // --- Gathering -------------------------------------------------------------------------------
  // The ten representation lists of a gathering, by what they hold, in the order the gathering
  // hands them out; the value is the list's index. Each list but kMadeSectionReps is aligned with
  // the collection of its objects (a null entry for one without that representation).
  enum GatheredList : std::size_t {
    kAnnotationReps,         // annotations: own representation, or the bag of one drawn with others
    kAnnotationRedrawnReps,  // annotations: the redrawn form of that representation
    kViewReps,               // views: own representation, or a new empty 2D bag
    kViewSectionReps,        // views: section representation (stored, made, or a new empty bag)
    kMadeSectionReps,        // the views' section representations made for the generation
    kAnnotation2DReps,       // annotations: 2D representation (filtered for one with a bag)
    kCaptureSectionReps,     // captures: section representation, or a new empty bag
    kCaptureRedrawnReps,     // captures: the redrawn form of the own representation
    kGeometryReps,           // constructed geometries: own representation
    kCaptureReps,            // captures: own representation
    kGatheredListCount
  };
  // What one gathering fills: the ten lists (the caller's, appended to) and the six collections
  // (appended to, one reference each, the caller's to release).
  struct Gathered {
    std::array<QORRepList*, kGatheredListCount> reps{};
    QORRawCollPV annotations, views, ttrs, referenceFrames, captures, geometries;

    QORRepList& operator[](GatheredList list) const { return *reps[list]; }
    // The six collections, for what is done to each alike.
    std::array<QORRawCollPV*, 6> Collections() noexcept {
      return {&annotations, &views, &ttrs, &referenceFrames, &captures, &geometries};
    }
  };
  // Gathers, set by set, the annotations, views, TTRS, reference frames, captures and constructed
  // geometries of the sets with their representation lists. Representations of the model that the
  // gathering changes or attaches are recorded and put back by RestoreGatheredModel. 0; E_FAIL for
  // a null set list or list, or when the annotation services (component 0) or the geometry
  // services (component 40) are missing.
  HRESULT GrabListOfHBQReps(QORIDAKList* sets, Gathered& gathered);
  // The representations of the constructed geometries of the sets, in collection order. E_FAIL for
  // a null argument or missing geometry services.
  HRESULT GrabListOfQVReps(QORIDAKList* sets, QORRepList** geometryReps);
  // Puts back what the gathering changed in the model: graphic attributes of the model's
  // representations, sketches added to views' bags, sketches attached to the own viewpoint.
  void RestoreGatheredModel();
  // Ends the representations of a gathered list that the gathering made, leaving those of the
  // model (a list may hold both), and empties the list.
  void EndGatheredList(QORRepList& list);
  // The same for one entry of a gathered list, once it is written: it is left null.
  void EndGatheredRep(QORRep*& rep);

  static HRESULT CasSecondaryTTRS(QORIDAK* annotation, QORITTRSList** list);
  static HRESULT CasSecondaryTTRS(QORIDAK* annotation, QORRawCollPV& collection);
  static HRESULT GetSecondaryTTRSFromDAK(QORIDAK* annotation, QORUnicodeString name, QORITTRS** ttrs);
  // The bag of an annotation with associated visualisation: its own representation and those of
  // the objects drawn with it, each given the default attribute set. 0, or E_FAIL.
  HRESULT CasAssociatedVisu(QORIDAKComponent* annotation, QOR3DBagRep** bag, QORListValQORBaseUnknown_var& associated);
  // The representation of a view's annotation sketch (attached to the own viewpoint).
  HRESULT CasAnnotationSketch(QORIDAKView* view, QORRep** rep);
  static HRESULT GetProjTolZoneDims(QORIDAKComponent* annotation, QORIDAKList** dimensions);
  static HRESULT GetRGE(QORITTRS* ttrs, QORListValQORBaseUnknown_var& rges);
  static HRESULT GetSaveQVRSetList(QORIDAKList* sets, QORIDAKList** saved);
  static HRESULT RemoveGP(QORRep* rep);
  static bool ApplyFilter(int kind);

  // --- Element writers (one per section) --------------------------------------------------------
  HRESULT GenerateNewXMLAnnotationSet(QORIDAKList* sets, QORLightXmlElement& root, QORIKOVSet** firstSet,
                                      unsigned int* releaseTarget);
  HRESULT GenerateNewXMLAnnotation(QORRawCollPV annotations, QORRawCollPV ttrs, QORRawCollPV referenceFrames,
                                   QORRawCollPV geometries, QORRepList* reps3D, QORRepList* alternativeReps,
                                   QORRepList* sketchReps, QORLightXmlElement& section, unsigned int* releaseTarget);
  HRESULT GenerateNewXMLDAKView(QORRawCollPV annotations, QORRawCollPV views, QORRepList* viewReps,
                                QORRepList* sectionReps, QORLightXmlElement& section, unsigned int* releaseTarget);
  HRESULT GenerateNewXMLTTRS(QORRawCollPV ttrs, QORIKOVSet* set, QORLightXmlElement& section, QORRawCollPV& geometries,
                             QORIPavexExportManager* exportManager);
  HRESULT GenerateNewXMLCapture(QORRawCollPV annotations, QORRawCollPV captures, QORRawCollPV views,
                                QORRawCollPV geometries, QORRepList* firstReps, QORRepList* secondReps,
                                QORRepList* thirdReps, QORLightXmlElement& section, unsigned int* releaseTarget,
                                QORIPavexExportManager* exportManager);
  HRESULT GenerateNewXMLCG(QORRawCollPV geometries, QORRawCollPV ttrs, QORRepList* geometryReps,
                           QORLightXmlElement& section, unsigned int* releaseTarget);
  HRESULT GenerateNewXMLRefFrame(QORRawCollPV referenceFrames, QORRawCollPV annotations, QORRawCollPV ttrs,
                                 QORLightXmlElement& section);

  // --- Old light-model XML writers (one per section; positions are collection positions) ---------
  // One DAK per annotation. Always 0.
  HRESULT GenerateXMLAnnotation(QORRawCollPV annotations, QORRawCollPV ttrs, QORRawCollPV referenceFrames,
                                QORLightXmlElement& section);
  // The AnnotationSet elements of the sets under `parent` and the first set (one reference for the
  // caller). E_FAIL for a null list or output, else 0.
  HRESULT GenerateXMLAnnotationSet(QORIDAKList* sets, QORLightXmlElement& parent, QORIKOVSet** first);
  HRESULT GenerateXMLDAKView(QORRawCollPV annotations, QORRawCollPV views, QORLightXmlElement& section);
  HRESULT GenerateXMLCapture(QORRawCollPV annotations, QORRawCollPV captures, QORRawCollPV views,
                             QORRawCollPV geometries, QORLightXmlElement& section);
  // E_FAIL, nothing written, for a null set.
  HRESULT GenerateXMLTTRS(QORRawCollPV ttrs, QORIKOVSet* set, QORLightXmlElement& section);
  HRESULT GenerateXMLRefFrame(QORRawCollPV referenceFrames, QORRawCollPV annotations, QORRawCollPV ttrs,
                              QORLightXmlElement& section);
  HRESULT GenerateXMLCG(QORRawCollPV geometries, QORRawCollPV ttrs, QORLightXmlElement& section);

 public:
 protected:
  QOR3DViewpoint* GetViewpoint() const noexcept { return m_viewpoint.get(); }

 private:
  // Tests reach the private operations through this one friend.
  friend struct QORDAKLightServicesTestAccess;

  HRESULT RetrieveFilteringLayer();
  bool IsObjectInFilteredLayer(QORBaseUnknown* object);
  bool CheckExtractionView(QORIDAKView* view, QORIDAKExtractionView** extractionView);
  HRESULT GetFirstViewOfExtView(QORIDAKExtractionView* extractionView, QORIDAKView** view);
  HRESULT IsSetInPrdProCtx(QORIKOVSet* set, unsigned char* inProductContext);

  QOR3DViewpoint_var m_viewpoint;
  // What the gathering changed in the model, until RestoreGatheredModel puts it back (made on
  // first need; anything left is put back when the object goes).
  std::shared_ptr<QORDAKGatheringJournal> m_journal;
};
