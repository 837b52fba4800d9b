/*
 * Fills the swatch and stroke style lists of the session at startup, and those of a new document
 * from the session's. Copying a swatch gives it a new UID in the document, so the swatch copies
 * are made first and answered as a map, by which the copied defaults are then redirected. Stroke
 * styles are not mapped but made afresh and found again by their kind.
 */
#include <unordered_map>

#include "attributes/PaintSetUp.h"
#include "host/attributes/INewItemGraphicDefaults.h"
#include "host/attributes/IStrokeStyleList.h"
#include "host/attributes/ISwatchList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentSignalData.h"
#include "host/notify/Signals.h"
#include "host/objectmodel/Services.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/HostImplementation.h"

namespace {

IDataBase* SessionDataBase() { return GetDataBase(GetExecutionContextSession()->QueryWorkspace()); }

// Must be the first addition to an empty list, since the list takes its first swatch for None.
UID AddNoneSwatch(IDataBase* database) {
    const UID none = database->NewUID(kNoneSwatchBoss);
    QueryPreferences<ISwatchList>(database)->Add(none);
    return none;
}

void AddStrokeStyles(IDataBase* database) {
    const auto styles = QueryPreferences<IStrokeStyleList>(database);
    for (const ClassID kind : {kSolidStrokeBoss, kDashedStrokeBoss}) styles->Add(database->NewUID(kind));
}

/// Answers the copy of each.
std::unordered_map<UID, UID> CopySessionSwatches(IDataBase* document) {
    const Utils<ISwatchUtils> utils;
    const auto originals = QuerySessionPreferences<ISwatchList>();
    // The map starts with None because the loop below copies only swatches with a colour. Adding
    // None here also puts it first in the document's list.
    std::unordered_map<UID, UID> copies{{originals->GetNoneSwatchUID(), AddNoneSwatch(document)}};
    // Goes in list order, so the session's black, second there, is the first colour copied and
    // becomes second in the document too.
    for (const UID original : originals->GetSwatches()) {
        if (const auto color = utils->GetColor({SessionDataBase(), original})) {
            copies[original] = utils->CreateColorSwatch(document, *color);
        }
    }
    return copies;
}

// Takes the map by value because it adds to it: two defaults on the same unlisted swatch then
// share one copy.
void CopySessionDefaults(IDataBase* document, std::unordered_map<UID, UID> swatches) {
    AttributeBossList defaults;
    for (const Attribute& attribute : QuerySessionPreferences<INewItemGraphicDefaults>()->GetDefaults()) {
        AttributeValue value = attribute->GetValue();
        if (const auto* swatch = std::get_if<UID>(&value)) {
            if (!swatches.contains(*swatch)) {
                // The unlisted colour that a deleted swatch has left behind.
                const auto color = Utils<ISwatchUtils>()->GetColor({SessionDataBase(), *swatch});
                // A swatch with neither a copy nor a colour has no counterpart in the document, so
                // its default is left out.
                if (!color) continue;
                swatches[*swatch] = Utils<ISwatchUtils>()->CreateColorSwatch(document, *color);
            }
            value = swatches.at(*swatch);
        } else if (const auto* type = std::get_if<StrokeType>(&value)) {
            // The style's UID belongs to the session's database; only the kind carries over, and
            // it is looked up among the document's own styles.
            value = QueryPreferences<IStrokeStyleList>(document)->GetStrokeType(type->kind);
        }
        // Values that are neither a swatch nor a stroke type arrive here unchanged.
        defaults.ApplyAttribute(MakeAttribute(GetClass(attribute), value));
    }
    QueryPreferences<INewItemGraphicDefaults>(document)->SetDefaults(defaults);
}

/// Gives the session its swatches and stroke styles.
class SessionPaintSetUp final : public CVoUnknown<IStartupShutdownService> {
public:
    using CVoUnknown::CVoUnknown;

    void Startup() override {
        // None before black, as the list knows them by their places.
        AddNoneSwatch(SessionDataBase());
        Utils<ISwatchUtils>()->CreateColorSwatch(SessionDataBase(), kBlackColor);
        AddStrokeStyles(SessionDataBase());
    }
    void Shutdown() override {}
};

/// Gives a new document copies of them, and of the session's defaults.
class DocumentPaintSetUp final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalMgr* signal) override {
        IDataBase* document = Query<IDocumentSignalData>(signal)->GetDocument().database;
        // The styles must exist before the defaults are copied, or `GetStrokeType` would answer
        // `kInvalidUID` for each kind.
        AddStrokeStyles(document);
        CopySessionDefaults(document, CopySessionSwatches(document));
    }
};

}  // namespace

// Adds no black: in a list that was empty, `GetBlackSwatchUID` answers `kInvalidUID` until a
// second swatch is added, which then counts as black.
void AddBasicPaints(IDataBase* database) {
    AddNoneSwatch(database);
    AddStrokeStyles(database);
}

DEFINE_HOST_IMPLEMENTATION(SessionPaintSetUp);
DEFINE_HOST_IMPLEMENTATION(DocumentPaintSetUp);
