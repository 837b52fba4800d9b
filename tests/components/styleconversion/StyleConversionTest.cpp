/*
 * Turns the object styles of a new document back into what an older format stored, opens the
 * result and checks the tree that the conversion builds. A test makes the styles of a format in
 * the live document, edits them, moves them to the flat list where the format had one, and then
 * has an image of the database rewritten and opened. UIDs survive that path, so a UID taken from
 * the source document finds the same object in the opened one. They are taken before flattening,
 * which empties the style manager that finds them. The parameterised suite at the end runs the
 * whole path, with page items, over many formats.
 */
#include "database/MemoryStream.h"
#include "document/Consistency.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/geometry/IGeometry.h"
#include "host/session/WLocaleSetting.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/IStyleNameTable.h"
#include "host/styles/StyleIDs.h"
#include "host/text/IStyleStoryOptions.h"
#include "host/text/ITextFrameOptionsData.h"
#include "host/text/ITextFramePrefs.h"
#include "host/text/TextFrameOptionData.h"
#include "host/text/TextIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/PluginIDs.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/state/StateIDs.h"
#include "styles/NamedGrids.h"
#include "support/OldFileFixture.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

const VoString kNone("[None]");
const VoString kGraphicFrame("[Normal Graphics Frame]");
const VoString kTextFrame("[Normal Text Frame]");
const VoString kGrid("[Normal Grid]");

/// Documents whose object styles were stored by older formats, each in the shape that its format knew: before 6.9
/// without the normal frame styles, before 6.23 without the normal grid, before 7.4 in a flat list.
using Format = std::optional<FormatVersion>;

// The fixture's own database is the source document and stays open throughout. Each opened file is
// a second database beside it, which is why the helpers take a database or a UIDRef where they
// serve both.
class StyleConversion : public OldFileFixture {
protected:
    InterfacePtr<IStyleGroupManager> Styles(IDataBase* of) const {
        return Query<IStyleGroupManager>(utils->QueryWorkspaceOfDataBase(of), IID_IOBJECTSTYLEGROUPMANAGER);
    }

    /// Takes a built-in style that a new document has out of the tree and out of the defaults, and deletes it.
    void RemoveBuiltIn(const VoString& name) {
        const UID style = styles->FindByName(name);
        ASSERT_TRUE(style);
        InOneStep([&] {
            // A default is cleared only if it names this style, and before the style is removed,
            // so that no default keeps the UID of an object that is about to be deleted.
            if (styles->GetDefaultStyleUID() == style) styles->SetDefaultStyleUID(kInvalidUID);
            if (styles->GetDefaultTextFrameStyleUID() == style) styles->SetDefaultTextFrameStyleUID(kInvalidUID);
            if (styles->GetDefaultGridStyleUID() == style) styles->SetDefaultGridStyleUID(kInvalidUID);
            styles->Remove(style);
        });
        ASSERT_EQ(NewCommand(kDeleteUIDsCmdBoss, UIDList(database, style)).Process(), kSuccess);
    }

    /// The styles that documents of the format had, and a user style "Caption" after them. A file without the page
    /// items' format never had styles.
    void MakeStylesOf(Format format) {
        // A missing format counts as older than all others and is tested first, because the
        // optional must not be read when it is empty. For example, 6.8 loses all three normal
        // styles, 6.12 loses only the grid style, and 7.3 keeps them all.
        if (!format || *format < FormatVersion{6, 9}) {
            RemoveBuiltIn(kGraphicFrame);
            RemoveBuiltIn(kTextFrame);
        }
        if (!format || *format < FormatVersion{6, 23}) RemoveBuiltIn(kGrid);
        if (!format) return;
        // The new style is filled with the graphic frame defaults and based on the root style. The
        // position -1 puts it last, behind the built-in styles that are left.
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        utils->FillTargetWithGraphicFrameDefaults(ws, target, false);
        ASSERT_EQ(facade->NewObjectStyle(target, ws, VoString(u"Caption"), styles->GetRootStyleUID(), false,
                                         kVirtualNullKey, 0, kInvalidUID, -1),
                  kSuccess);
    }

    /// Takes every style out of the tree into the flat list of documents before style groups, the root style first,
    /// with the defaults; the tree keeps nothing, or only the root style.
    enum class TreeRoot { kNone, kSameAsTheList };
    void FlattenStyles(TreeRoot treeRoot = TreeRoot::kNone) {
        InOneStep([&] {
            const auto table = Query<IStyleNameTable>(workspace, IID_IOBJECTSTYLENAMETABLE);
            const UID root = styles->GetRootStyleUID();
            table->AddStyle(root);
            table->SetRootStyleUID(root);
            std::vector<UID> stored;
            const auto tree = styles->GetRootHierarchy();
            // Child 0 is the root style, which is already in the list, so the walk starts at 1.
            // The UIDs are collected first because removing a style shifts the children behind it;
            // removing inside this loop would skip every second style.
            for (int32_t n = 1; n < tree->GetChildCount(); ++n) stored.push_back(tree->GetChildUID(n));
            for (const UID style : stored) {
                styles->Remove(style);
                table->AddStyle(style);
            }
            // The setter returns the default that it replaces, so this one line moves the value to
            // the list and clears it in the tree.
            table->SetDefaultStyleUID(styles->SetDefaultStyleUID(kInvalidUID));
            // These two defaults are read before they are cleared below. In the other order the
            // list would receive invalid UIDs.
            table->SetDefaultTextFrameStyleUID(styles->GetDefaultTextFrameStyleUID());
            table->SetDefaultGridStyleUID(styles->GetDefaultGridStyleUID());
            styles->SetDefaultTextFrameStyleUID(kInvalidUID);
            styles->SetDefaultGridStyleUID(kInvalidUID);
            // With kSameAsTheList the tree goes on naming the root style that the list names too,
            // so the conversion meets one style in both places.
            if (treeRoot == TreeRoot::kNone) styles->SetRootStyleUID(kInvalidUID);
        });
    }

    /// The record of a style as formats before 12.1 kept it, with a 16-bit shortcut key.
    static std::string WithNarrowShortcut(const std::string& record) {
        // Reads only the head of the record, up to the key, and writes it again with the key in
        // two bytes instead of four. The fields must be read and written in this order, as the
        // stream has no tags to find them by.
        ReadStream in(record);
        UID basedOn;
        VoString name;
        int32_t key = 0;
        in.XferReference(basedOn);
        name.ReadWrite(in);
        in.XferInt32(key);
        std::string narrowed;
        WriteStream out(narrowed);
        out.XferReference(basedOn);
        name.ReadWrite(out);
        out.XferAs<int16_t>(key);
        // Everything after the key is copied unread. If 40 bytes of a 100-byte record were read,
        // 60 remain, and the copy starts at byte 40.
        return narrowed + record.substr(record.size() - in.GetRemainingLength());
    }

    /// The text-frame options of a style as formats before 6.27 kept them: twenty fields, without the balance of
    /// columns after the fourth and without the 25 items after the grid colour.
    static std::string AsTwentyFields(const std::string& record) {
        // With a VoReal of 8 bytes, bytes 0 to 31 are kept, 32 and 33 are dropped, and the 72
        // bytes from 34 to 105 are kept, which makes 104. A record of fewer than 34 bytes would
        // make substr throw; one that ends before byte 106 would give a shorter result without
        // notice.
        constexpr std::size_t kFirstFour = 4 * sizeof(VoReal), kBalance = sizeof(int16_t), kRest = 72;
        return record.substr(0, kFirstFour) + record.substr(kFirstFour + kBalance, kRest);
    }

    /// The records of a style that formats before 27.2 did not store: story options, the second text wrap, and size
    /// and position.
    static bool IsSince27_2(VoIID iid) {
        return iid == IID_IOBJSTYLESTORYOPTIONS || iid == IID_ITEXTWRAPSETTINGS ||
               iid == IID_IGFXLAYOUTATTRIBUTEOPTIONS;
    }

    /// Whether the file has the named grids of the document, or comes from before workspaces had them.
    enum class Grids { kKept, kNone };

    /// Writes the document as the format stored it, or with no format of the page items, and opens that. Such files
    /// kept a style's grid in a plain stored UID, whatever their format.
    IDataBase* OpenAsOlder(Format format, Grids grids = Grids::kKept) {
        // The changes below are made to this image and not to the open document, so a test can
        // call this several times with different formats and start from the same document each
        // time.
        DataBaseImage image = ImageOf(DataBase::Of(*database));
        if (format) {
            image.versions[kPageItemsPluginID] = *format;
        } else {
            // With the entry gone, the file says nothing of a version for the page items, which is
            // not the same as a low version number.
            image.versions.erase(kPageItemsPluginID);
        }
        // The grid objects go here and the table that lists them goes in the loop below. Both are
        // needed, or the file would have a table that lists objects it does not contain.
        if (grids == Grids::kNone) {
            std::erase_if(image.objects, [](const auto& object) { return object.classID == kNamedGridBoss; });
        }
        for (auto& object : image.objects) {
            if (grids == Grids::kNone) {
                std::erase_if(object.records, [](const auto& record) { return record.iid == IID_INAMEDGRIDNAMETABLE; });
            }
            // The class is checked as well as the format, so that an object of another class keeps
            // its record even if it has one of the same interfaces.
            if (format && *format < FormatVersion{27, 2} && object.classID == kObjectStyleBoss) {
                std::erase_if(object.records, [](const auto& record) { return IsSince27_2(record.iid); });
            }
            for (auto& record : object.records) {
                // Only the name of the implementation changes; the bytes of the record stay as
                // they are.
                if (record.implementation == kObjStyleNamedGridRefImpl) record.implementation = "StoredUIDData"_impl;
                // Each layout has its own limit, and the limits add up: a 6.26 file gets the
                // narrow key, the twenty fields and the dropped records, 11.4 the narrow key and
                // the dropped records, and 16.1 only the latter. Without a format, the bytes stay
                // in their current layout.
                if (format && *format < FormatVersion{12, 1} && record.implementation == kObjectStyleInfoImpl) {
                    record.bytes = WithNarrowShortcut(record.bytes);
                }
                if (format && *format < FormatVersion{6, 27} &&
                    record.implementation == kObjStylesTextFrameOptDataImpl) {
                    record.bytes = AsTwentyFields(record.bytes);
                }
            }
        }
        const TemporaryFolder folder;
        WriteImage(image, folder / "old");
        return Documents::Open(folder / "old").database;
    }

    // Lists the direct children only, in tree order, so a comparison with the result fixes both
    // the order of the styles and their number.
    static std::vector<std::string> TopNames(IStyleGroupManager& of) {
        const auto root = of.GetRootHierarchy();
        std::vector<std::string> names;
        for (int32_t n = 0; n < root->GetChildCount(); ++n)
            names.push_back(root->QueryChild(n)->GetName(false).ToUTF8());
        return names;
    }

    /// "[None]" and the normal styles first, in order, translatable, as the defaults; every other style is based on a
    /// live style, and the flat list keeps no style but the root style, which it listed first.
    void ExpectSoundTree(IDataBase* opened, bool hasUserStyle = true) const {
        const auto converted = Styles(opened);
        ASSERT_TRUE(converted);
        const auto root = converted->GetRootHierarchy();
        const VoString* builtIns[]{&kNone, &kGraphicFrame, &kTextFrame, &kGrid};
        // The code below reads children 0 to 3, so a shorter tree must end the check here. An
        // ASSERT leaves only this function; the calling test carries on.
        ASSERT_GE(root->GetChildCount(), 4);
        for (int32_t n = 0; n < 4; ++n) {
            const auto record = Query<IObjectStyleInfo>(opened, root->GetChildUID(n));
            ASSERT_TRUE(record) << n;
            EXPECT_EQ(record->GetName(), *builtIns[n]);
            EXPECT_TRUE(record->GetName().IsTranslatable()) << n;
        }
        EXPECT_EQ(converted->GetRootStyleUID(), root->GetChildUID(0));
        EXPECT_EQ(converted->GetDefaultStyleUID(), root->GetChildUID(1));
        EXPECT_EQ(converted->GetDefaultTextFrameStyleUID(), root->GetChildUID(2));
        EXPECT_EQ(converted->GetDefaultGridStyleUID(), root->GetChildUID(3));
        // The user style must be absent, and not merely unchecked, where the file could not have
        // had one.
        EXPECT_EQ(converted->FindByName(VoString(u"Caption")) != kInvalidUID, hasUserStyle);

        UIDList all(opened);
        root->GetDescendents(all, IID_IOBJECTSTYLEINFO);
        // As many descendants as direct children means that each style lies at the top and none in
        // a group. It also makes all[0] the root style, on which the checks below rely.
        EXPECT_EQ(all.Length(), root->GetChildCount());
        // The root style is based on nothing. The others must name a UID that still has a style
        // record, so a reference to a deleted style fails here.
        EXPECT_FALSE(Query<IObjectStyleInfo>(opened, all[0])->GetBasedOn());
        for (int32_t n = 1; n < all.Length(); ++n) {
            EXPECT_TRUE(Has<IObjectStyleInfo>(UIDRef{opened, Query<IObjectStyleInfo>(opened, all[n])->GetBasedOn()}))
                << n;
        }
        const auto table = Query<IStyleNameTable>(utils->QueryWorkspaceOfDataBase(opened), IID_IOBJECTSTYLENAMETABLE);
        // The list may be empty or hold the root style. For an empty list, GetNthStyle(0) gives
        // kInvalidUID, which the next check allows.
        EXPECT_LE(table->GetNumStyles(), 1);
        EXPECT_THAT(table->GetNthStyle(0), testing::AnyOf(kInvalidUID, all[0]));
    }

    static InterfacePtr<IObjectAttributeList> List(const UIDRef& style, VoIID family = IID_IGFXOBJECTATTRIBUTELIST) {
        return Query<IObjectAttributeList>(style, family);
    }

    /// The style's attribute of that class, in the list of its family.
    template <class T>
    static std::optional<T> Held(const UIDRef& style, ClassID attributeClass,
                                 VoIID family = IID_IGFXOBJECTATTRIBUTELIST) {
        // The result is empty if the list has no such attribute, which is different from an
        // attribute that holds zero or false. Tests that compare with 0.0 or false therefore also
        // check that the attribute is there.
        return List(style, family)->GetAttributeBossList().Get<T>(attributeClass);
    }

    /// Gives the style's list of that family these attributes.
    void Give(UID style, const std::vector<Attribute>& attributes, VoIID family = IID_IGFXOBJECTATTRIBUTELIST) {
        // Works on the source document, so it must run before the file is written, and before
        // flattening if the style is still to be looked up by name.
        InOneStep([&] {
            for (const Attribute& attribute : attributes) List({database, style}, family)->ApplyAttribute(attribute);
        });
    }

    /// The format's styles and "Caption", stored as the format had them.
    UID MakeStyles(FormatVersion format) {
        MakeStylesOf(format);
        return styles->FindByName(VoString(u"Caption"));
    }

    IDataBase* Open(FormatVersion format) {
        // For formats before 7.4 this changes the source document as well, because its tree is
        // emptied into the list. OpenAsOlder alone leaves the document as it is, so tests that
        // open several such files from one document flatten it once and call that directly.
        if (format < FormatVersion{7, 4}) FlattenStyles();
        return OpenAsOlder(format);
    }

    UID NewUserStyle(const char16_t* name) {
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        utils->FillTargetWithGraphicFrameDefaults(ws, target, false);
        // An EXPECT, because an ASSERT cannot be used in a function that returns a value. After a
        // failure the caller gets whatever the search by name finds.
        EXPECT_EQ(facade->NewObjectStyle(target, ws, VoString(name), styles->GetRootStyleUID(), false, kVirtualNullKey,
                                         0, kInvalidUID, -1),
                  kSuccess);
        return styles->FindByName(VoString(name));
    }

    static InterfacePtr<IObjectStyleInfo> Record(const UIDRef& style) { return Query<IObjectStyleInfo>(style); }

    UID Black() const { return Utils<ISwatchUtils>()->GetBlackSwatchUID(database); }
    UID None() const { return Utils<ISwatchUtils>()->GetNoneSwatchUID(database); }

    // Members are initialised in the order of their declaration. Styles() uses utils, so utils
    // must stay ahead of styles.
    const Utils<IObjectStylesUtils> utils;
    const Utils<Facade::IObjectStylesFacade> facade;
    const InterfacePtr<IVoUnknown> ws = Query<IVoUnknown>(workspace);
    const InterfacePtr<IStyleGroupManager> styles = Styles(database);
};

// Caption is stored with auto-fit on, radii 5 and 1, and arrowhead alignment 1. A fix-up that runs
// turns these into off, 5 and 5, and 0. Going down the rows, auto-fit survives from 9.3, the
// second radius is no longer overwritten at 16.1, and the alignment survives from 16.2, so each
// row differs from the one before in a single value.
TEST_F(StyleConversion, EachFixUpRunsForTheFormatsBeforeItsOwn) {
    struct Case {
        FormatVersion format;
        bool autoFit;
        VoReal secondCorner;
        int32_t arrowheadAlignment;
    };
    // One set of styles serves all four rows: each format is later than 7.4, so nothing is
    // flattened, and each had every built-in style.
    const UID caption = MakeStyles({9, 2});
    Give(caption,
         {MakeAttribute(kCornerOption1AttrBoss, kRoundedCornerBoss), MakeAttribute(kCornerRadius1AttrBoss, 5.0),
          MakeAttribute(kCornerRadius2AttrBoss, 1.0), MakeAttribute(kArrowheadAlignmentAttrBoss, 1)});
    Give(caption, {MakeAttribute(kFrameFittingAutoFitAttrBoss, true)}, IID_IFRAMEFITTINGOBJECTATTRIBUTELIST);
    for (const auto& [format, autoFit, secondCorner, alignment] : {
             Case{{9, 2}, false, 5.0, 0},
             Case{{9, 3}, true, 5.0, 0},
             Case{{16, 1}, true, 1.0, 0},
             Case{{16, 2}, true, 1.0, 1},
         }) {
        SCOPED_TRACE(testing::Message() << format.major << '.' << format.minor);
        const UIDRef converted{Open(format), caption};
        EXPECT_EQ(Held<bool>(converted, kFrameFittingAutoFitAttrBoss, IID_IFRAMEFITTINGOBJECTATTRIBUTELIST), autoFit);
        EXPECT_EQ(Held<VoReal>(converted, kCornerRadius2AttrBoss), secondCorner);
        EXPECT_EQ(Held<int32_t>(converted, kArrowheadAlignmentAttrBoss), alignment);
        // The first corner is split to the others and stays as it was.
        EXPECT_EQ(Held<VoReal>(converted, kCornerRadius1AttrBoss), 5.0);
        // A second radius of 5 marks the rows in which the first corner was split. Its option must
        // then have reached the other three corners too.
        if (secondCorner == 5.0) {
            for (const ClassID corner : {kCornerOption2AttrBoss, kCornerOption3AttrBoss, kCornerOption4AttrBoss})
                EXPECT_EQ(Held<ClassID>(converted, corner), kRoundedCornerBoss);
        }
        Documents::Close(GetRootRef(converted.database));
    }
}

TEST_F(StyleConversion, TextFrameOptionsOfFormats625And626KeepTheirFieldsAndTakeDefaultsForTheRest) {
    const UID caption = MakeStyles({6, 25});
    // Each value differs from the one that a default would give, so the checks can tell a field
    // that was kept from one that was filled in. The tint and the balance are set here but cut out
    // of the record when the file is written.
    InOneStep([&] {
        const auto options = Query<ITextFrameOptionsData>(database, caption);
        options->UpdateNumberOfColumns(3);
        options->UpdateIncrement(0.0);
        options->UpdateVerticalRuleTint(50.0);
        options->UpdateVJBalanceColumns(true);
    });
    FlattenStyles();
    // The stored increment of 0 is replaced by 12 at 6.25 and kept at 6.26. The three columns
    // survive in both.
    for (const auto& [format, increment] : {std::pair{FormatVersion{6, 25}, 12.0}, {FormatVersion{6, 26}, 0.0}}) {
        SCOPED_TRACE(format.minor);
        IDataBase* opened = OpenAsOlder(format);
        const auto options = Query<ITextFrameOptionsData>(opened, caption);
        EXPECT_EQ(options->GetNumberOfColumns(), 3);
        EXPECT_EQ(options->GetIncrement(), increment);
        // Neither was stored by these formats.
        EXPECT_EQ(options->GetVerticalRuleTint(), 100.0);
        EXPECT_FALSE(options->GetVJBalanceColumns());
        Documents::Close(GetRootRef(opened));
    }
}

TEST_F(StyleConversion, AFlatListBecomesTheTreeInItsOrderAndAnUnsetDefaultIsTheBuiltInStyleOfItsName) {
    MakeStyles({7, 3});
    // Zeta is made before Alpha, so a conversion that sorted by name would show up in the order
    // below.
    NewUserStyle(u"Zeta");
    NewUserStyle(u"Alpha");
    const UID root = styles->GetRootStyleUID();
    // The list and the tree share the root style, which must survive.
    FlattenStyles(TreeRoot::kSameAsTheList);
    // Must follow the flattening, which copies the tree's default into the list. ExpectSoundTree
    // then demands the normal graphics frame style as the default, although the file names none.
    InOneStep([&] { Query<IStyleNameTable>(workspace, IID_IOBJECTSTYLENAMETABLE)->SetDefaultStyleUID(kInvalidUID); });

    IDataBase* opened = OpenAsOlder(FormatVersion{7, 3});
    ExpectSoundTree(opened);
    const auto converted = Styles(opened);
    EXPECT_THAT(TopNames(*converted), ElementsAre("[None]", "[Normal Graphics Frame]", "[Normal Text Frame]",
                                                  "[Normal Grid]", "Caption", "Zeta", "Alpha"));
    EXPECT_EQ(converted->GetRootStyleUID(), root);
    EXPECT_TRUE(Has<IObjectStyleInfo>(UIDRef{opened, root}));
}

TEST_F(StyleConversion, BuiltInStylesWhoseNamesAreNotTranslatableGetTheirNamesInPlace) {
    const UID caption = MakeStyles({6, 26});
    const UID graphic = styles->FindByName(kGraphicFrame);
    InOneStep([&] {
        const auto record = Record({database, graphic});
        record->SetName(VoString(u"Any"), false);
        record->SetName(VoString(u"[Normal Graphics Frame]"), false);
    });
    // The starting point of the test: the name reads like the built-in one but is not
    // translatable.
    ASSERT_FALSE(Record({database, graphic})->GetName().IsTranslatable());

    IDataBase* opened = Open({6, 26});
    ExpectSoundTree(opened);
    // The same UID shows that the existing style was renamed and not replaced by a new one.
    // Caption, below, must not become translatable along the way.
    EXPECT_EQ(Styles(opened)->FindByName(kGraphicFrame), graphic);
    EXPECT_TRUE(Record({opened, graphic})->GetName().IsTranslatable());
    EXPECT_EQ(Record({opened, caption})->GetName(), VoString(u"Caption"));
    EXPECT_FALSE(Record({opened, caption})->GetName().IsTranslatable());
}

TEST_F(StyleConversion, UserStylesThatAreDefaultsKeepTheirNamesBesideTheBuiltInStylesOfThoseNames) {
    const UID caption = MakeStyles({6, 12});
    const UID body = NewUserStyle(u"Body");
    const UID graphic = styles->FindByName(kGraphicFrame);
    const UID text = styles->FindByName(kTextFrame);
    // Format 6.12 had both normal frame styles, so each of the two defaults competes with an
    // existing built-in style. ExpectSoundTree does not fit here, as it wants the built-in styles
    // as defaults.
    InOneStep([&] {
        styles->SetDefaultStyleUID(caption);
        styles->SetDefaultTextFrameStyleUID(body);
    });
    IDataBase* opened = Open({6, 12});
    const auto converted = Styles(opened);
    EXPECT_THAT(TopNames(*converted), ElementsAre("[None]", "[Normal Graphics Frame]", "[Normal Text Frame]",
                                                  "[Normal Grid]", "Caption", "Body"));
    EXPECT_EQ(converted->FindByName(kGraphicFrame), graphic);
    EXPECT_EQ(converted->FindByName(kTextFrame), text);
    EXPECT_EQ(converted->GetDefaultStyleUID(), caption);
    EXPECT_EQ(converted->GetDefaultTextFrameStyleUID(), body);
}

TEST_F(StyleConversion, BuiltInStylesAreOrderedAndStayTheDefaults) {
    const UID caption = MakeStyles({6, 32});
    const UID graphic = styles->FindByName(kGraphicFrame);
    const UID text = styles->FindByName(kTextFrame);
    const UID grid = styles->FindByName(kGrid);
    InOneStep([&] {
        // Caption goes to index 1, then the graphics frame style goes to the end. The flat list
        // takes over this order, so the conversion itself has to bring the built-in styles to the
        // front.
        styles->Move(caption, kInvalidUID, 1);
        styles->Move(graphic, kInvalidUID, -1);
    });
    ASSERT_THAT(TopNames(*styles),
                ElementsAre("[None]", "Caption", "[Normal Text Frame]", "[Normal Grid]", "[Normal Graphics Frame]"));
    const auto converted = Styles(Open({6, 32}));
    EXPECT_THAT(TopNames(*converted),
                ElementsAre("[None]", "[Normal Graphics Frame]", "[Normal Text Frame]", "[Normal Grid]", "Caption"));
    // The defaults are compared by UID: they follow the styles to their new places and are not
    // read off the old positions.
    EXPECT_EQ(converted->GetDefaultStyleUID(), graphic);
    EXPECT_EQ(converted->GetDefaultTextFrameStyleUID(), text);
    EXPECT_EQ(converted->GetDefaultGridStyleUID(), grid);
}

TEST_F(StyleConversion, WithFewerThanFourStylesAtTheTopNothingIsOrdered) {
    const UID caption = MakeStyles({6, 32});
    // Leaves "[None]", the graphics frame style and Caption, one short of the four that the
    // ordering needs. Caption is then moved ahead of the built-in style, so that any ordering
    // would be seen.
    RemoveBuiltIn(kTextFrame);
    RemoveBuiltIn(kGrid);
    InOneStep([&] { styles->Move(caption, kInvalidUID, 1); });
    const auto converted = Styles(Open({6, 32}));
    // The assertion is raised while the file opens and is accounted for afterwards. The list below
    // also shows that a 6.32 file does not get its missing built-in styles back.
    ExpectAssertion("numStyles >= 4");
    EXPECT_THAT(TopNames(*converted), ElementsAre("[None]", "Caption", "[Normal Graphics Frame]"));
}

TEST_F(StyleConversion, AStrokeOfNoneHasNoWeightAndAStrokeWithoutWeightIsNone) {
    MakeStyles({7, 10});
    struct Case {
        const char16_t* name;
        UID stroke;
        std::optional<VoReal> weight;
        UID strokeAfter;
        VoReal weightAfter;
    };
    const Case cases[]{
        {u"None without weight", None(), std::nullopt, None(), 0.0},
        {u"None without width", None(), 0.0, None(), 0.0},
        {u"Black without width", Black(), 0.0, None(), 0.0},
        {u"Black", Black(), 2.0, Black(), 2.0},
    };
    for (const Case& style : cases) {
        const UID made = NewUserStyle(style.name);
        InOneStep([&] {
            const auto list = List({database, made});
            list->ApplyAttribute(MakeAttribute(kStrokeSwatchAttrBoss, style.stroke));
            // Starts from 1 so that a reset to the centre, which is 0, can be seen.
            list->ApplyAttribute(MakeAttribute(kStrokeAlignmentAttrBoss, 1));
            if (style.weight) {
                list->ApplyAttribute(MakeAttribute(kStrokeWeightAttrBoss, *style.weight));
            } else {
                // Removes the weight altogether, whatever the style was filled with when it was
                // made. This is the case of a missing weight, as opposed to a weight of 0.
                list->ClearOverride(kStrokeWeightAttrBoss);
            }
        });
    }
    IDataBase* opened = Open({7, 10});
    for (const Case& style : cases) {
        SCOPED_TRACE(VoString(style.name).ToUTF8());
        const UIDRef converted{opened, Styles(opened)->FindByName(VoString(style.name))};
        EXPECT_EQ(Held<UID>(converted, kStrokeSwatchAttrBoss), style.strokeAfter);
        // The -1 stands for a missing weight, which would otherwise be hard to tell from the
        // expected 0.
        EXPECT_EQ(Held<VoReal>(converted, kStrokeWeightAttrBoss).value_or(-1.0), style.weightAfter);
        // The alignment goes to the centre with either change.
        const bool changed = style.strokeAfter != style.stroke || style.weight != style.weightAfter;
        EXPECT_EQ(Held<int32_t>(converted, kStrokeAlignmentAttrBoss), changed ? 0 : 1);
    }
}

TEST_F(StyleConversion, ATransparencySwatchOfNoneBecomesTheEffectsDefaultSwatch) {
    const UID caption = MakeStyles({7, 6});
    Give(caption, {MakeAttribute(kXPObjectObdsColorAttrBoss, None())}, IID_IXPOBJECTATTRIBUTELIST);
    const UIDRef converted{Open({7, 6}), caption};
    EXPECT_EQ(Held<UID>(converted, kXPObjectObdsColorAttrBoss, IID_IXPOBJECTATTRIBUTELIST), Black());
}

TEST_F(StyleConversion, StylesGainTheTransparencyCategoriesButOnlyTheRootThoseOfThePageItem) {
    const UID caption = MakeStyles({7, 4});
    const std::vector<CategoryID> pageItem{kObjStylesXPPageItemObtcCategory, kObjStylesXPPageItemObdsCategory,
                                           kObjStylesXPPageItemObvgCategory};
    InOneStep([&] {
        const auto categories =
            Query<IObjStylesAttrCategoriesList>(database, caption, IID_IOBJSTYLESATTRCATEGORIESLIST);
        // Cuts Caption down to a single category, so that the others found after opening must come
        // from the conversion. The one set here is checked at the end, to show that existing
        // categories are kept.
        categories->SetCategories({kObjStylesObfcCategory});
    });
    IDataBase* opened = Open({7, 4});
    const auto enabled = [&](UID style, CategoryID category) {
        return Query<IObjStylesAttrCategoriesList>(opened, style, IID_IOBJSTYLESATTRCATEGORIESLIST)
            ->HasCategory(category);
    };
    for (const CategoryID category : pageItem) {
        EXPECT_FALSE(enabled(caption, category));
        EXPECT_TRUE(enabled(Styles(opened)->GetRootStyleUID(), category));
    }
    for (const CategoryID category : {kObjStylesXPFillObtcCategory, kObjStylesXPStrokeObdsCategory,
                                      kObjStylesXPContentObgfCategory, kObjStylesObfcCategory}) {
        EXPECT_TRUE(enabled(caption, category));
    }
}

TEST_F(StyleConversion, ADocumentWithoutAFlatListKeepsItsTree) {
    const UID caption = MakeStyles({7, 3});
    const UID root = styles->GetRootStyleUID();
    // Calls OpenAsOlder directly, because Open would flatten the styles for a format before 7.4.
    // The file thus has an old version number but its styles already in the tree.
    IDataBase* opened = OpenAsOlder(FormatVersion{7, 3});
    ExpectSoundTree(opened);
    EXPECT_EQ(Styles(opened)->GetRootStyleUID(), root);
    EXPECT_EQ(Styles(opened)->FindByName(VoString(u"Caption")), caption);
}

TEST_F(StyleConversion, StylesTakeTheBaselineGridColourOfTheirWorkspace) {
    const UID caption = MakeStyles({6, 18});
    InOneStep([&] {
        const auto grid = Query<IBaselineFrameGridData>(workspace);
        // The workspace's grid is read, changed in its colour only and written back, so its other
        // settings stay. This happens after Caption was made, so the new colour has to reach the
        // style when the file is opened.
        BaselineFrameGrid black = grid->GetBaselineFrameGrid();
        black.color = Black();
        grid->SetBaselineFrameGrid(black);
    });
    IDataBase* opened = Open({6, 18});
    EXPECT_EQ(Query<ITextFrameOptionsData>(opened, caption)->GetBaselineFrameGridColor(), Black());
}

TEST_F(StyleConversion, StylesTakeTheDefaultGridBeforeFormat620AndAFileWithoutGridsOpens) {
    const UID caption = MakeStyles({6, 19});
    UID first, second;
    InOneStep([&] {
        first = NewNamedGrid(workspace, VoString(u"First"));
        second = NewNamedGrid(workspace, VoString(u"Second"));
        // The workspace's default and the style's own reference name different grids, so the
        // result shows which of the two the conversion used.
        Query<IStyleNameTable>(workspace, IID_INAMEDGRIDNAMETABLE)->SetDefaultStyleUID(second);
        Query<IUIDData>(database, caption, IID_INAMEDGRIDREF)->Set({database, first});
    });
    FlattenStyles();
    struct Case {
        FormatVersion format;
        Grids grids;
        UID grid;
    };
    // At 6.19 the style's reference to the first grid gives way to the default, the second; at
    // 6.20 it is kept. Without grids there is no default to take, and the style ends with no grid
    // instead of a reference to an object that is gone.
    for (const auto& [format, grids, grid] : {Case{{6, 19}, Grids::kKept, second}, Case{{6, 20}, Grids::kKept, first},
                                              Case{{6, 19}, Grids::kNone, kInvalidUID}}) {
        SCOPED_TRACE(testing::Message() << format.minor << (grids == Grids::kNone ? " without grids" : ""));
        IDataBase* opened = OpenAsOlder(format, grids);
        ASSERT_TRUE(opened);
        ExpectSoundTree(opened);
        EXPECT_EQ(Query<IUIDData>(opened, caption, IID_INAMEDGRIDREF)->Get().uid, grid);
        const auto table = Query<IStyleNameTable>(utils->QueryWorkspaceOfDataBase(opened), IID_INAMEDGRIDNAMETABLE);
        // The table can be queried even in the file whose record of it was removed, and is then
        // empty.
        EXPECT_EQ(table->GetNumStyles(), grids == Grids::kNone ? 0 : 2);
        Documents::Close(GetRootRef(opened));
    }
}

TEST_F(StyleConversion, StylesGainTheTransparencySettingsThatTheirFormatLacked) {
    const UID caption = MakeStyles({6, 23});
    // The setting is on in the file but expected to be off, so the conversion overwrites a value
    // that is there as well as adding the missing ones.
    Give(caption, {MakeAttribute(kXPObjectObogAttrBoss, true)}, IID_IXPOBJECTATTRIBUTELIST);
    const UIDRef converted{Open({6, 23}), caption};
    for (const ClassID setting : {kXPObjectObogAttrBoss, kXPObjectObigAttrBoss, kXPObjectObbeAttrBoss}) {
        EXPECT_EQ(Held<bool>(converted, setting, IID_IXPOBJECTATTRIBUTELIST), false);
    }
}

TEST_F(StyleConversion, GradientOverridesGoExceptTheStrokeAngle) {
    const UID caption = MakeStyles({6, 20});
    Give(caption, {MakeAttribute(kGradientFillLengthAttrBoss, 3.0), MakeAttribute(kGradientStrokeAngleAttrBoss, 45.0)});
    const UIDRef converted{Open({6, 20}), caption};
    // Tests whether the attribute is there at all, not whether its value is zero: the override
    // must be gone.
    EXPECT_FALSE(Held<VoReal>(converted, kGradientFillLengthAttrBoss));
    EXPECT_EQ(Held<VoReal>(converted, kGradientStrokeAngleAttrBoss), 45.0);
}

TEST_F(StyleConversion, FramesFitFromZeroInDocumentsWithoutFittingSettings) {
    // At 7.2 the stored reference point 4 and crop 3 are reset to 0; at 7.3 both stay. The fitting
    // type is never set here and is 0 in both.
    for (const auto& [format, point, crop] : {std::tuple{FormatVersion{7, 2}, 0, 0.0}, {FormatVersion{7, 3}, 4, 3.0}}) {
        SCOPED_TRACE(format.minor);
        const UID caption = MakeStyles(format);
        Give(caption,
             {MakeAttribute(kFrameFittingReferencePointAttrBoss, 4), MakeAttribute(kFrameFittingCropLeftAttrBoss, 3.0)},
             IID_IFRAMEFITTINGOBJECTATTRIBUTELIST);
        const UIDRef converted{Open(format), caption};
        EXPECT_EQ(Held<int32_t>(converted, kFrameFittingReferencePointAttrBoss, IID_IFRAMEFITTINGOBJECTATTRIBUTELIST),
                  point);
        EXPECT_EQ(Held<VoReal>(converted, kFrameFittingCropLeftAttrBoss, IID_IFRAMEFITTINGOBJECTATTRIBUTELIST), crop);
        EXPECT_EQ(Held<int32_t>(converted, kFrameFittingTypeAttrBoss, IID_IFRAMEFITTINGOBJECTATTRIBUTELIST), 0);
        Documents::Close(GetRootRef(converted.database));
    }
}

TEST_F(StyleConversion, TheRootStyleTakesTheStoryDirectionOfItsWorkspaceInAnyLocale) {
    MakeStyles({6, 24});
    // Read before the flattening, which clears the tree's root style.
    const UID root = styles->GetRootStyleUID();
    FlattenStyles();
    struct Case {
        VoLocaleId locale;
        bool rightToLeft;  ///< That of the workspace's new stories.
        IStyleStoryOptions::Switch expected;
    };
    // The second row changes only the locale and expects the same result as the first; the third
    // changes only the direction and expects the other one. Together they show that the workspace
    // decides and the locale does not.
    for (const auto& [locale, rightToLeft, expected] : {
             Case{{}, false, IStyleStoryOptions::kOff},
             Case{{.features = FeatureSet::kFrameGrid}, false, IStyleStoryOptions::kOff},
             Case{{}, true, IStyleStoryOptions::kOn},
         }) {
        SCOPED_TRACE(testing::Message() << "frame grids " << (locale.features == FeatureSet::kFrameGrid)
                                        << ", right to left " << rightToLeft);
        InOneStep([&] { Query<ITextFramePrefs>(workspace)->SetStoryFlags({.isLeftToRight = !rightToLeft}); });
        // The locale applies only while the file is opened. It is put back before the checks, so
        // the next row starts from the default.
        WLocaleSetting::SetLocale(locale);
        IDataBase* opened = OpenAsOlder(FormatVersion{6, 24});
        WLocaleSetting::SetLocale({});
        EXPECT_EQ(Query<IStyleStoryOptions>(opened, root)->GetFirstSwitch(), expected);
        Documents::Close(GetRootRef(opened));
    }
}

TEST_F(StyleConversion, TheRootStyleTakesTheTransparencyDefaultsAgainInDocumentsBeforeEffectTargets) {
    // The value true given to the root style is reset to false at 7.4 and survives at 7.5. Neither
    // format is flattened, so the difference comes from this fix-up and not from the way the
    // styles were stored.
    for (const auto& [format, glow] : {std::pair{FormatVersion{7, 4}, false}, {FormatVersion{7, 5}, true}}) {
        SCOPED_TRACE(format.minor);
        MakeStyles(format);
        const UID root = styles->GetRootStyleUID();
        Give(root, {MakeAttribute(kXPObjectObogAttrBoss, true)}, IID_IXPOBJECTATTRIBUTELIST);
        const UIDRef converted{Open(format), root};
        EXPECT_EQ(Held<bool>(converted, kXPObjectObogAttrBoss, IID_IXPOBJECTATTRIBUTELIST), glow);
        Documents::Close(GetRootRef(converted.database));
    }
}

}  // namespace

namespace {

// Runs one test for each format in the list at the end. It compares the page items before and
// after, since a conversion of styles must not move, replace or restyle them.
class EachOlderFormat : public StyleConversion, public testing::WithParamInterface<Format> {
protected:
    /// What the conversion of styles must leave as it was: the item, its class, parent and bounds, and its style.
    struct Item {
        UID uid;
        ClassID of;
        UID parent;
        VoRect bounds, strokeBounds;
        UID style;
        bool operator==(const Item&) const = default;
    };

    /// Those on the first spread, each before its members.
    std::vector<Item> ItemsOf(IDataBase* in) const {
        std::vector<Item> items;
        // A std::function, because the lambda calls itself by name for the members of each item.
        std::function<void(const UIDRef&)> add = [&](const UIDRef& parent) {
            for (const UIDRef& child : Children(parent)) {
                // A child without geometry is passed over together with everything below it.
                if (!Has<IGeometry>(child)) continue;
                const auto style = Query<IUIDData>(child, IID_IOBJECTSTYLEUIDDATA);
                // An item without style data is recorded with kInvalidUID, so gaining a style or
                // losing one also makes the comparison fail.
                items.push_back({child.uid, GetClass(child), parent.uid, Bounds(child), StrokeBounds(child),
                                 style ? style->Get().uid : kInvalidUID});
                add(child);
            }
        };
        // Starts at the layer, so the layer itself is not listed, and a group is the parent of its
        // members.
        add({in, layer.uid});
        return items;
    }

    /// Items of every kind that a style can be applied to, one of them in a group; the user style, where the format
    /// had one, applied to two.
    void MakeItems() {
        const UIDRef frame = Frame({0, 0, 50, 40});
        const UIDRef text = TextFrame({0, 60, 100, 120});
        const UIDRef box = Rectangle({10, 130, 60, 180});
        Group({box, Oval({70, 130, 90, 150})});
        // An invalid UID tests as false, so without a user style the items keep the styles that
        // they were made with.
        if (const UID caption = styles->FindByName(VoString(u"Caption"))) {
            ASSERT_EQ(facade->ApplyObjectStyle(UIDList{frame, text}, ws, caption, {}, false), kSuccess);
        }
    }
};

TEST_P(EachOlderFormat, OpensWithASoundStyleTreeAndTheSameItems) {
    const Format format = GetParam();
    MakeStylesOf(format);
    MakeItems();
    // The items must exist by now, because MakeItems looks up the user style in the tree that this
    // empties. A file without a format is flattened too.
    if (!format || *format < FormatVersion{7, 4}) FlattenStyles();
    const std::vector<Item> items = ItemsOf(database);
    // The five are the frame, the text frame, the group, and the rectangle and oval in it. The
    // count guards against comparing two empty lists.
    ASSERT_EQ(items.size(), 5u);

    IDataBase* opened = OpenAsOlder(format);
    ExpectSoundTree(opened, format.has_value());
    EXPECT_THAT(FindInconsistencies(*opened), testing::IsEmpty());
    EXPECT_EQ(ItemsOf(opened), items);
}

// Many of the values lie on either side of a limit used above, such as 6.8 and 6.9, 6.26 and 6.27,
// 7.3 and 7.4, 11.4 and 12.1, or 16.1 and 16.2. A new limit needs a value on each side of it here.
INSTANTIATE_TEST_SUITE_P(
    StyleConversion, EachOlderFormat,
    testing::Values(std::nullopt, FormatVersion{6, 8}, FormatVersion{6, 9}, FormatVersion{6, 12}, FormatVersion{6, 13},
                    FormatVersion{6, 15}, FormatVersion{6, 17}, FormatVersion{6, 18}, FormatVersion{6, 19},
                    FormatVersion{6, 20}, FormatVersion{6, 21}, FormatVersion{6, 23}, FormatVersion{6, 24},
                    FormatVersion{6, 25}, FormatVersion{6, 26}, FormatVersion{6, 27}, FormatVersion{6, 29},
                    FormatVersion{6, 31}, FormatVersion{6, 32}, FormatVersion{6, 33}, FormatVersion{6, 34},
                    FormatVersion{7, 2}, FormatVersion{7, 3}, FormatVersion{7, 4}, FormatVersion{7, 5},
                    FormatVersion{7, 7}, FormatVersion{7, 11}, FormatVersion{7, 12}, FormatVersion{9, 3},
                    FormatVersion{9, 6}, FormatVersion{11, 4}, FormatVersion{12, 1}, FormatVersion{16, 1},
                    FormatVersion{16, 2}, FormatVersion{27, 1}),
    [](const testing::TestParamInfo<Format>& info) {
        // Test names may hold only letters, digits and underscores, so 6.12 becomes 6_12.
        return info.param ? std::to_string(info.param->major) + '_' + std::to_string(info.param->minor)
                          : std::string("NoFormat");
    });

}  // namespace
