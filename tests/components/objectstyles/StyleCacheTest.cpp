#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStyleCache.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "support/DocumentFixture.h"
#include "support/ObjectStyleDoubles.h"

namespace {

int descriptions = 0;

/// Describes a style by its transient string: a category for each letter, with the letter as its value.
class LetterHandler final : public HandlerDouble {
public:
    using HandlerDouble::HandlerDouble;

    CategoryAttrMap GetStyleDescription(IVoUnknown* style, IVoUnknown*, CategoryNameMap& names) override {
        ++descriptions;
        CategoryAttrMap map;
        const WideString& letters = Query<IObjectStyleInfo>(style)->GetTransientString().Text();
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const CategoryID category(0x1B900 + i);
            map.push_back({category, {{VoString(u"Letter"), VoString(letters.substr(i, 1))}}});
            names.push_back({category, VoString(u"Letters")});
        }
        return map;
    }
};

DEFINE_HOST_IMPLEMENTATION(LetterHandler);

const BossTable kTestBosses{
    ServiceBoss("LetterHandler"_class, {kObjStylesAttrHandlerService},
                {{IID_IOBJSTYLESATTRHANDLER, "LetterHandler"_impl}}),
    // A provider that is no handler contributes nothing.
    ServiceBoss("NoHandler"_class, {kObjStylesAttrHandlerService}, {}),
    // Something with a cache that carries nothing any handler describes.
    Boss("Undescribed"_class,
         {{IID_IOBJECTSTYLECACHE, kObjectStyleCacheImpl}, {IID_IOBJECTSTYLEINFO, kObjectStyleInfoImpl}}),
};

class StyleCache : public DocumentFixture {
protected:
    UIDRef NewStyle(const char16_t* letters) const {
        UIDRef style;
        InOneStep([&] { style = {database, database->NewUID(kObjectStyleBoss)}; });
        Query<IObjectStyleInfo>(style)->SetTransientString(VoString(letters));
        return style;
    }

    static InterfacePtr<IObjectStyleCache> Cache(const UIDRef& style) { return Query<IObjectStyleCache>(style); }

    const InterfacePtr<IWorkspace> ws = Query<IWorkspace>(workspace);
    /// What the module's own handlers describe of a style that has no letters: its export options, always.
    const std::size_t blank = Cache(NewStyle(u""))->GetCategoryAttrDescriptions(ws.get()).size();
};

TEST_F(StyleCache, IsFilledOnceUntilInvalidated) {
    const UIDRef style = NewStyle(u"ab");
    descriptions = 0;
    EXPECT_FALSE(Cache(style)->IsValid());
    EXPECT_EQ(Cache(style)->GetCategoryAttrDescriptions(ws.get()).size(), blank + 2);
    EXPECT_EQ(Cache(style)->GetCategoryNames(ws.get()).size(), blank + 2);
    EXPECT_EQ(descriptions, 1);
    Cache(style)->Invalidate(ws.get());
    EXPECT_FALSE(Cache(style)->IsValid());
    EXPECT_EQ(Cache(style)->GetCategoryAttrDescriptions(ws.get()).size(), blank + 2);
    EXPECT_EQ(descriptions, 2);
}

TEST_F(StyleCache, EqualDescriptionsAreEqualUnlessThereAreNone) {
    const UIDRef ab = NewStyle(u"ab"), alsoAB = NewStyle(u"ab"), abc = NewStyle(u"abc"), ax = NewStyle(u"ax");
    const UIDRef none = NewStyle(u""), alsoNone = NewStyle(u"");
    EXPECT_TRUE(Cache(ab)->IsEqual(Cache(alsoAB), nullptr));
    EXPECT_FALSE(Cache(ab)->IsEqual(Cache(abc), ws.get())) << "another number of categories";
    EXPECT_FALSE(Cache(ab)->IsEqual(Cache(ax), ws.get()));
    // Every style describes its export options, so two styles without letters are alike.
    EXPECT_TRUE(Cache(none)->IsEqual(Cache(alsoNone), ws.get()));

    // With nothing described, not even the same is equal.
    const auto bare = CreateObject<IObjectStyleCache>("Undescribed"_class);
    EXPECT_TRUE(bare->GetCategoryAttrDescriptions(ws.get()).empty());
    EXPECT_FALSE(bare->IsEqual(bare.get(), ws.get()));
    // The module's handlers each report the data that such an object lacks.
    for (const char* missing : {"textFrameOptData", "iNextParaStyleData", "iObjectExptOpts", "styleFlexAttrs"}) {
        ExpectAssertion(missing);
    }
}

TEST_F(StyleCache, ACopyIsValidAndACopyOfItselfChangesNothing) {
    const UIDRef ab = NewStyle(u"ab"), other = NewStyle(u"xyz");
    Cache(other)->CopyFrom(Cache(ab), ws.get());
    EXPECT_TRUE(Cache(other)->IsValid());
    EXPECT_EQ(Cache(other)->GetCategoryAttrDescriptions(ws.get()), Cache(ab)->GetCategoryAttrDescriptions(ws.get()));
    Cache(ab)->Invalidate(ws.get());
    Cache(ab)->CopyFrom(Cache(ab), ws.get());
    EXPECT_FALSE(Cache(ab)->IsValid()) << "no description was there to take";
    Cache(other)->Invalidate(ws.get());  // It describes another style's attributes.
}

TEST_F(StyleCache, UndoAndRedoInvalidateIt) {
    const UIDRef style = NewStyle(u"ab");
    InOneStep([&] {
        Query<IObjectAttributeList>(style, IID_IGFXOBJECTATTRIBUTELIST)
            ->ApplyAttribute(MakeAttribute(kFillTintAttrBoss, 40.0));
    });
    Cache(style)->GetCategoryAttrDescriptions(ws.get());
    Undo();
    EXPECT_FALSE(Cache(style)->IsValid());
    Cache(style)->GetCategoryAttrDescriptions(ws.get());
    Redo();
    EXPECT_FALSE(Cache(style)->IsValid());
}

}  // namespace
