#include "document/Documents.h"
#include "host/document/IDocument.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "support/DocumentFixture.h"

namespace {

using testing::ElementsAre;

class NewDocumentStyles : public DocumentFixture {
protected:
    void MakeSessionStyle(const char16_t* name, UID group, int32_t position) const {
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        utils->EnableAllCategories(target);
        utils->FillTargetWithGraphicFrameDefaults(session, target, false);
        EXPECT_EQ(facade->NewObjectStyle(target, session, VoString(name), styles->GetRootStyleUID(), false,
                                         kVirtualNullKey, 0, group, position),
                  kSuccess);
    }

    static std::vector<std::string> TopNames(IStyleGroupManager& of) {
        const auto root = of.GetRootHierarchy();
        std::vector<std::string> names;
        for (int32_t i = 0; i < root->GetChildCount(); ++i)
            names.push_back(root->QueryChild(i)->GetName(false).ToUTF8());
        return names;
    }

    const Utils<IObjectStylesUtils> utils;
    const Utils<Facade::IObjectStylesFacade> facade;
    const InterfacePtr<IStyleGroupManager> styles = QuerySessionPreferences<IStyleGroupManager>();
    const InterfacePtr<IVoUnknown> session{Query<IVoUnknown>(styles)};
};

TEST_F(NewDocumentStyles, ADocumentTakesTheBuiltInStylesAsItsDefaults) {
    const auto own = Query<IStyleGroupManager>(workspace);
    EXPECT_THAT(TopNames(*own),
                ElementsAre("[None]", "[Normal Graphics Frame]", "[Normal Text Frame]", "[Normal Grid]"));
    EXPECT_EQ(own->GetDefaultStyleUID(), own->FindByName(VoString("[Normal Graphics Frame]")));
    EXPECT_EQ(own->GetDefaultGridStyleUID(), own->FindByName(VoString("[Normal Grid]")));
}

TEST_F(NewDocumentStyles, ADocumentTakesTheSessionsStylesAndGroupsInOrderWithItsDefaults) {
    // A user style among the built-in ones, a group with a style in it, and that style as a default.
    MakeSessionStyle(u"Early", kInvalidUID, 1);
    ASSERT_EQ(facade->CreateStyleGroup(session, VoString(u"Group"), kInvalidUID, -1), kSuccess);
    MakeSessionStyle(u"Inner", styles->FindByName(VoString(u"Group")), -1);
    const VoString inner =
        VoString(u"Group").Append(VoString(WideString(1, kStylePathSeparator))).Append(VoString(u"Inner"));
    ASSERT_EQ(facade->SetDefaultTextFrameStyle(session, styles->FindByName(inner), false, false), kSuccess);

    const UIDRef other = Documents::New();
    const auto own = Query<IStyleGroupManager>(Query<IDocument>(other)->GetDocWorkSpace());
    EXPECT_THAT(TopNames(*own), ElementsAre("[None]", "[Normal Graphics Frame]", "[Normal Text Frame]", "[Normal Grid]",
                                            "Early", "Group"));
    EXPECT_NE(own->FindByName(inner), kInvalidUID);
    EXPECT_EQ(own->GetDefaultTextFrameStyleUID(), own->FindByName(inner)) << "the session's default, by its full path";
    EXPECT_EQ(own->GetDefaultStyleUID(), own->FindByName(VoString("[Normal Graphics Frame]")));
    Documents::Close(other);
}

}  // namespace
