/*
 * Builds, extends, saves, opens and closes documents. A new spread gets a page layer for the first
 * document layer and a pair of guide and content layers for each user layer, and a new document
 * layer adds the same pair to the existing spreads, so the two stay in step. Saving, opening and
 * closing also maintain the session's documentFiles, from which open documents are found by file.
 * New and opened documents are announced by a signal once they are complete.
 */
#include "document/Documents.h"

#include "conversion/FormatConversion.h"
#include "database/DataBaseFile.h"
#include "document/Consistency.h"
#include "document/Document.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/document/DocumentIDs.h"
#include "host/document/IDocumentSignalData.h"
#include "host/document/ILayerList.h"
#include "host/document/IMasterSpread.h"
#include "host/document/IPageLayoutPrefs.h"
#include "host/document/IPageMargins.h"
#include "host/document/ISectionList.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadLayer.h"
#include "host/document/ISpreadList.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/items/IHierarchy.h"
#include "host/notify/Signals.h"
#include "objectmodel/Session.h"
#include "pageitems/clipping/IClipSettings.h"
#include "session/SessionFacilities.h"

namespace {

UIDRef NewObject(IDataBase* database, ClassID classID) { return {database, database->NewUID(classID)}; }

// The child is made in its parent's database and joins the hierarchy at once. Both classes must
// provide IHierarchy, as the queries are used without a test.
UIDRef NewChild(const UIDRef& parent, ClassID classID) {
    const UIDRef child = NewObject(parent.database, classID);
    Query<IHierarchy>(parent)->Add(Query<IHierarchy>(child));
    return child;
}

UIDRef NewSpreadLayer(const UIDRef& spread, UID documentLayer, bool isGuideLayer) {
    const UIDRef layer = NewChild(spread, kSpreadLayerBoss);
    Query<ISpreadLayer>(layer)->Set(documentLayer, isGuideLayer);
    return layer;
}

void AddSpreadLayers(const UIDRef& spread, UID documentLayer) {
    // Guides come before content, the same order that FollowLayerOrder restores after a layer has
    // moved.
    for (const bool isGuideLayer : {true, false}) NewSpreadLayer(spread, documentLayer, isGuideLayer);
}

/// Side by side about the spread's origin. A page's own origin is its top-left corner.
void AddPages(const UIDRef& pageLayer, const PageSetup& setup) {
    for (int32_t index = 0; index < setup.pages; ++index) {
        const UIDRef page = NewChild(pageLayer, kPageBoss);
        Query<IGeometry>(page)->SetPathBoundingBox({0, 0, setup.width, setup.height});
        // Dividing by 2.0 keeps the half for an odd count. With a width of 612, one page starts at
        // -306, and two pages start at -612 and 0; a height of 792 puts the top at -396.
        Query<ITransform>(page)->TranslateItemTo({(index - setup.pages / 2.0) * setup.width, -setup.height / 2});
        Query<IPageMargins>(page)->SetMargins({setup.margin, setup.margin, setup.margin, setup.margin});
    }
}

// The bounds are taken in the parent's coordinates, so that the pasteboards of different spreads
// can be compared.
VoRect PasteboardOf(const UIDRef& spread) {
    return Query<IGeometry>(spread)->GetPathBoundingBox(Query<ITransform>(spread)->GetInnerToParentMatrix());
}

UIDRef AppendSpread(ISpreadList& list, ClassID classID, const PageSetup& setup) {
    const CmdUtils::SequenceContext sequence("Add Spread");
    const UIDRef spread = NewObject(GetDataBase(&list), classID);
    const UIDList layers = Query<ILayerList>(&list)->GetLayers();
    // The page layer must be made first: FollowLayerOrder places the other spread layers from
    // position 1 and leaves position 0 to it.
    AddPages(NewSpreadLayer(spread, layers[0], false), setup);
    for (const UID layer : layers.UIDs() | std::views::drop(ILayerList::kFirstUserLayer))
        AddSpreadLayers(spread, layer);

    // The new spread is not in the list yet, so the last one is its predecessor; appending earlier
    // would measure the spread against itself. The first spread of a list stays where it was made.
    if (const UIDRef last = list.GetSpreads().Last()) {
        // The new top edge meets the old bottom edge. If the last pasteboard ends at 1000 and the
        // new one starts at -500, the spread moves to 1500 and its top lands on 1000.
        Query<ITransform>(spread)->TranslateItemTo({0, PasteboardOf(last).bottom - PasteboardOf(spread).top});
    }
    list.Append(spread.uid);
    return spread;
}

void Announce(ServiceID event, const UIDRef& document) {
    const auto signal = CreateObject<ISignalMgr>(kDocumentSignalBoss);
    Query<IDocumentSignalData>(signal)->Set(document);
    signal->Signal(event);
}

}  // namespace

UIDRef Documents::New(const PageSetup& setup, SessionStyles styles) {
    DataBase& database = Session::Current().Adopt(std::make_unique<DataBase>());
    // Stays in force until the function returns, so it covers the whole construction and the
    // signal as well.
    const DBChangesMonitorDisabler outsideUndo(&database);
    const CmdUtils::SequenceContext sequence;

    const UIDRef document = NewObject(&database, kDocumentBoss);
    database.SetRootUID(document.uid);
    Query<Document>(document)->SetDocWorkSpace(database.NewUID(kDocumentWorkspaceBoss));
    // A single page gives 1, and any larger number gives 2, even a setup of three pages.
    QueryPreferences<IPageLayoutPrefs>(document)->SetPagesPerSpread(setup.pages > 1 ? 2 : 1);
    // The order counts: the first layer added becomes the one that AppendSpread uses for pages,
    // and the second is the user's first. Both must be in the list before the spread is added,
    // since the spread makes its own layers from that list.
    AddLayer(document, {.name = VoString(u"Pages")});
    AddLayer(document, {.name = VoString(u"Layer 1")});
    // A section starts at a page, so the first spread has to exist by now.
    Query<ISectionList>(document)->StartSection(Query<ISpread>(AddSpread(document, setup))->GetNthPageUID(0));
    // Set before the announcement, so that whoever handles the signal can already read the flag.
    Query<IBoolData>(document, IID_INEWDOCUMENTBUILTINSTYLESFLAG)->Set(styles == SessionStyles::kBuiltInOnly);
    Announce(kDocumentCreatedService, document);
    return document;
}

UIDRef Documents::AddSpread(const UIDRef& document, const PageSetup& setup) {
    return AppendSpread(*Query<ISpreadList>(document), kSpreadBoss, setup);
}

UIDRef Documents::AddMasterSpread(const UIDRef& document, const PageSetup& setup) {
    const CmdUtils::SequenceContext sequence("New Master");
    const auto masters = Query<IMasterSpreadList>(document);
    const UIDRef master = AppendSpread(*masters, kMasterSpreadBoss, setup);
    // The count already includes the new master, so the first one is numbered 1.
    Query<IMasterSpread>(master)->SetName({VoString().AppendNumber(masters->GetSpreadCount()), "Master"});
    return master;
}

UIDRef Documents::AddLayer(const UIDRef& document, const LayerSettings& settings) {
    const CmdUtils::SequenceContext sequence("New Layer");
    const UIDRef layer = NewObject(document.database, kDocumentLayerBoss);
    Query<IDocumentLayer>(layer)->SetSettings(settings);
    Query<ILayerList>(document)->Append(layer.uid);
    for (const UIDRef spread : GetAllSpreads(document.database)) AddSpreadLayers(spread, layer.uid);
    return layer;
}

void Documents::Save(const UIDRef& document, const std::filesystem::path& file) {
    SaveDataBase(DataBase::Of(*document.database), file);
    // Recorded only after the save has returned; when it throws, the document keeps the path it
    // had.
    SessionFacilities::Current().documentFiles[document.database] = file;
}

UIDRef Documents::Open(const std::filesystem::path& file) {
    auto [read, storedVersions, owned] = OpenDataBase(file);
    // Checked before the session adopts the database, so a damaged file is dropped with the local
    // owner and leaves no trace in the session.
    if (const auto faults = FindStructureFaults(*read, owned); !faults.empty()) {
        throw FileError(FileError::Reason::kDamaged, file.string() + " is damaged: " + faults.front());
    }
    // Only the check above needs these ownership records, so they are released before the
    // conversion.
    owned = {};
    const UIDRef document = GetRootRef(&Session::Current().Adopt(std::move(read)));
    SessionFacilities::Current().documentFiles[document.database] = file;
    // These are not stored, and take their copy of the session's as they are made.
    QueryPreferences<IClipSettings>(document);
    if (SignalPhase2Conversion(document, storedVersions) != kSuccess) {
        // The session owns the database by now, and its path is recorded, so throwing alone would
        // leave a half-converted document open. Close undoes both.
        Close(document);
        throw FileError(FileError::Reason::kDamaged, file.string() + " cannot be converted");
    }
    const DBChangesMonitorDisabler outsideUndo(document.database);
    const CmdUtils::SequenceContext sequence;
    Announce(kDocumentOpenedService, document);
    return document;
}

void Documents::Close(const UIDRef& document) {
    // The entry is keyed by the database's address, so it goes first and cannot outlive the
    // database it points to.
    SessionFacilities::Current().documentFiles.erase(document.database);
    Session::Current().Close(*document.database);
}
