/*
 * Replaces what a frame holds with a new, empty story. For each item the base class hands over,
 * the old content or a managed link is removed first, then a text frame command is created, loaded
 * with the settings of the frame's object style and processed. The frame's XML element is held
 * across these steps and finally pointed at the new story. The story's direction and an optional
 * finishing request come from integer data on the command.
 */
#include "host/document/IDocument.h"
#include "host/geometry/IGeometry.h"
#include "host/items/IGraphicFrameData.h"
#include "host/metadata/PreserveXMLElement.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IManagedContentUtils.h"
#include "host/placing/Links.h"
#include "host/styles/StyleIDs.h"
#include "host/text/INewTextFrameCmdData.h"
#include "host/text/INewTextFrameUtils.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "host/text/ITextFramePrefs.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/conversion/FrameConversionCmd.h"
#include "pageitems/conversion/PageItemConversionIDs.h"
#include "pageitems/conversion/StoryType.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/paths/IPathInfoUtils.h"

namespace {

// Pairs each object style category with the group of text frame settings it governs. A category
// that the style does not list leaves that group to the new frame command.
constexpr std::pair<CategoryID, TextFrameSettings> kSettingsOfCategories[] = {
    {kTextFrameOptionsDataAttributeCategory, TextFrameSettings::kGeneral},
    {kBaselineFrameGridDataAttributeCategory, TextFrameSettings::kBaselineGrid},
    {kTextFrameAutoSizeDataAttributeCategory, TextFrameSettings::kAutoSize},
    {kTextFrameFootnoteOptionsDataAttributeCategory, TextFrameSettings::kFootnotes},
    {kColumnRuleDataAttributeCategory, TextFrameSettings::kColumnRules},
};

bool IsLine(const UIDRef& item) {
    const Utils<IPathInfoUtils> paths;
    return paths->IsLine(paths->GetLineInfo(Query<IGeometry>(item), nullptr));
}

/// An empty frame may be linked to a graphic that another editor is to supply.
void DeleteManagedLink(const UIDRef& frame) {
    const UIDRef document = GetRootRef(frame.database);
    const auto manager = Query<ILinkManager>(document);
    const auto facade = Query<ILinkFacade>(document);
    Verify(manager, "No link manager?");
    Verify(facade, "No link facade?");
    if (!manager || !facade) return;

    // Only a link whose resource lies in a managed location is deleted; a link to any other place
    // survives the conversion. A frame with no links is the normal case and passes without a
    // report.
    const UIDList links = manager->GetLinksOf(frame.uid);
    if (links.IsEmpty()) return;
    Verify(links.Length() == 1, "Only expecting single link with this object");
    const auto resource = manager->QueryResource(Query<ILink>(links.First()));
    if (!Verify(resource, "Link with no associated resource?")) return;

    const Utils<IManagedContentUtils> managed;
    if (managed && managed->IsManagedLocation(resource->GetLocation())) facade->DeleteLinks(links.First());
}

// Either the preferences decide all flags, or the parameter's bits do. kGiven alone means
// horizontal, left to right and no frame grid; kGiven with kVertical changes only the first of
// these. If the preferences cannot be found, default flags are used.
StoryFlags FlagsOf(int32_t storyTypeParm, IDataBase* database) {
    if (storyTypeParm == StoryType::kFromPreferences) {
        const auto preferences = QueryPreferences<ITextFramePrefs>(database);
        return preferences ? preferences->GetStoryFlags() : StoryFlags();
    }
    Verify(storyTypeParm & StoryType::kGiven, "(storyTypeParm & 0x80000000) != 0");
    return {.isHorizontal = (storyTypeParm & StoryType::kVertical) == 0,
            .isLeftToRight = (storyTypeParm & StoryType::kRightToLeft) == 0,
            .hasFrameGrid = (storyTypeParm & StoryType::kFrameGrid) != 0};
}

void TakeSettingsOfObjectStyle(const UIDRef& frame, INewTextFrameCmdData& data) {
    // A host without object styles gives no item one.
    if (!Utils<Facade::IObjectStylesFacade>() && !Has(frame, IID_IOBJECTSTYLEUIDDATA)) return;
    const auto applied = Query<IUIDData>(frame, IID_IOBJECTSTYLEUIDDATA);
    // A zero UID means that no object style is applied, and the command's data is left as it is.
    if (!Verify(applied, "objectStyleData") || !applied->Get().uid) return;

    const UIDRef style{frame.database, applied->Get().uid};
    const auto categories = Query<IObjStylesAttrCategoriesList>(style);
    if (!Verify(categories, "categoryList")) return;

    for (const auto& [category, settings] : kSettingsOfCategories) {
        if (categories->HasCategory(category)) {
            data.TakeSettings(settings, Query<IVoUnknown>(style, IID_ITEXTFRAMEOPTIONSDATA));
        }
    }
    if (!categories->HasCategory(kParagraphStyleAttributeCategory)) return;
    if (const auto paragraphStyle = Query<IUIDData>(style, IID_IPARASTYLEUIDDATA)) {
        data.SetParagraphStyle(paragraphStyle->Get().uid);
    }
}

// Goes from the frame to its text content and from there to the story. Gives an empty reference
// when the frame has no text content to query.
UIDRef StoryOf(const IGraphicFrameData& frame) {
    const auto text = Query<ITextFrameAutoSizeData>(GetDataBase(&frame), frame.GetTextContentUID());
    return text ? UIDRef{GetDataBase(text), text->GetStoryUID()} : UIDRef();
}

/// Gives every listed frame, other than a line, a new story in place of whatever it holds.
class ConvertItemToTextCmd final : public FrameConversionCmd {
public:
    using FrameConversionCmd::FrameConversionCmd;

private:
    void Convert(const UIDRef& item) override {
        const auto frame = Query<IGraphicFrameData>(item);
        // Items that are not shapes, have no frame data or are lines are passed over unchanged,
        // with no error.
        if (!Has(item, IID_ISHAPE) || !frame || IsLine(item)) return;

        PreserveXMLElement element(frame, PreserveXMLElement::Placeholder::kNone);
        if (frame->HasContent()) {
            // Content and managed link are alternatives: the link is looked for only when the
            // frame is empty. Either way this comes before AddText, which fills the frame again.
            DeleteContent(item);
        } else {
            DeleteManagedLink(item);
        }
        AddText(item);
        // Must follow AddText, because StoryOf reads the frame's current text content, which
        // before that is not the new story.
        element.SetFrame(StoryOf(*frame));
    }

    void AddText(const UIDRef& frame) {
        const StoryFlags flags = FlagsOf(Data<IIntData>().Get(), frame.database);
        const auto command = Utils<ITextUtils>()->CreateTextFrameCommand(frame, flags);
        if (!command) return Fail();

        // Makes the base's DoNotify announce the frame as added as well as changed.
        NoteNewTextFrame(frame);
        // The style's settings travel in the command's data, so they have to be in place before it
        // is processed.
        if (const auto data = Query<INewTextFrameCmdData>(command)) TakeSettingsOfObjectStyle(frame, *data);
        CmdUtils::ProcessCommand(command);

        const int32_t request = Data<IIntData>(IID_ICONVERTTOTEXTCMDDATA).Get();
        // Zero asks for no finishing. The frame to finish is taken from the command's item list,
        // which is filled only if a frame was made.
        if (request != 0 && !command->GetItemList().IsEmpty()) {
            Utils<INewTextFrameUtils>()->FinishTextFrame(request, command->GetItemList().First());
        }
    }

    VoString CreateName() const override { return "Convert to text"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(ConvertItemToTextCmd, kConvertItemToTextCmdImpl);
