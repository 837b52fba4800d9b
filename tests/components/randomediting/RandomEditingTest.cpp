/*
 * Draws JSON requests from a seeded generator, sends them to a runner and compares the stored
 * bytes of the documents around each one. Requests remembers the names that successful requests
 * bound their answers to, so that later requests can work on real objects; it learns of success
 * through Answered(), which has to follow each Next(). RandomEditing::Check() sends a request and
 * keeps two stacks of steps that mirror the undo history, so a random undo or redo can be held to
 * exact bytes. After the last request the document is saved, opened and saved again, and the
 * results are compared.
 */
#include <array>
#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "database/DataBaseFile.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "runner/Runner.h"
#include "support/DocumentFixture.h"
#include "support/TemporaryFolder.h"

// Plays random requests of every kind through the runner and checks after each that the documents are sound, that a
// refusal changed nothing, and that undo and redo trade exactly the stored bytes of each step. A failure prints its
// seed and a script for pagehost that repeats it.
//
//     PAGEITEMS_RANDOM_SEED=17           only that seed
//     PAGEITEMS_RANDOM_SEEDS=5000        that many seeds
//     PAGEITEMS_RANDOM_SECONDS=1200      new seeds until the time is up
//     PAGEITEMS_RANDOM_REQUESTS=400      requests for each seed

namespace {

using Json = nlohmann::ordered_json;

// By default these seeds and the kept ones are played with 160 requests each, after the few
// requests that open the two documents.
constexpr int kUsualSeeds = 12;
constexpr int kUsualRequests = 160;
/// Seeds that once found a fault, each played with the usual number of requests.
constexpr std::array<uint64_t, 1> kKeptSeeds{
    2971841646,  // a group resized so far that what one of its members held could no longer be placed
};

// Tells an unset variable from a set one, so the value 0 counts as given. Text that does not start
// with a number reads as 0: a time limit of "abc" would end the run before the first seed.
std::optional<long> Setting(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::optional(std::strtol(text, nullptr, 10)) : std::nullopt;
}

/// Makes requests, some sensible and some not, from one seed.
class Requests {
public:
    /// Files go to `folder`, which ends in a slash.
    Requests(uint64_t seed, std::string folder) : folder_(std::move(folder)), random_(seed) {}

    /// Keeps the name that the last request bound its answer to, and the item that it added to a flex container, if
    /// it succeeded.
    void Answered(bool ok) {
        // After a failure the loop runs over an empty list, so the name is dropped. What is
        // remembered here steers the later draws, so a seed repeats its requests only as long as
        // each of them succeeds or fails as before.
        for (auto* list : ok ? pending_.first : std::vector<std::vector<std::string>*>())
            list->push_back(pending_.second);
        // The container and the child are stored together, for the requests that place another
        // item beside that child.
        if (ok && adding_) inFlex.push_back(*adding_);
        if (ok && !pictureFrame_.empty()) pictured.push_back(pictureFrame_);
        pictureFrame_.clear();
        if (ok && !namingStyle_.empty()) styleNames.push_back(namingStyle_);
        // Everything pending is cleared on success and on failure alike. Otherwise a next request
        // that binds no name would add the last name a second time.
        pending_ = {};
        adding_.reset();
        namingStyle_.clear();
    }

    // Draws one request. What a seed plays depends on the number and order of draws, so a new
    // case, a changed weight or one more Chance() anywhere in this class gives every seed another
    // course, the kept ones included.
    Json Next() {
        // Each weight belongs to the case at its position, the last one to the default. They add
        // up to 135, so style requests, at 16, make up about an eighth and new items, at 14, about
        // a tenth. A new case needs its weight at the same position.
        switch (Weighted({14, 4, 10, 12, 5, 5, 4, 4, 6, 4, 4, 3, 4, 8, 3, 2, 2, 5, 3, 4, 16, 6, 5, 2})) {
            case 0: return MakeItem();
            case 1: return MakeGroup();
            case 2: return SetGeometry();
            case 3: return SetOther();
            case 4: return Get();
            case 5: return MoveOrDuplicate();
            case 6: return Delete();
            case 7: return RotateShearOrResize();
            case 8: return TransformByMatrix();
            case 9: return ResizeInSpace();
            case 10: return Fit();
            case 11: return Stack();
            case 12: return PathOperation();
            case 13: return Flex();
            case 14: return AlignOrDistribute();
            case 15: return MakeMatrix();
            case 16: return Again();
            case 17: return SetLook();
            case 18: return MoreTransforms();
            // Drawn without a look at the history, so an undo or redo with nothing to act on
            // occurs too; Check() expects that to be refused.
            case 19: return Bit() ? Json{{"op", "undo"}} : Json{{"op", "redo"}};
            case 20: return StyleRequest();
            case 21: return StyleSettings();
            case 22: return ExportOption();
            default: return ContentAwareFit();
        }
    }

private:
    // The weights need not add up to anything in particular. The C++ standard fixes what the
    // generator yields but not how the distributions use it, so a seed is sure to repeat only with
    // the same standard library.
    int Weighted(std::initializer_list<double> weights) {
        std::discrete_distribution<int> pick(weights);
        return pick(random_);
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    bool Bit() { return Chance(0.5); }
    // Yields 0 to n - 1. It needs n of at least 1, which is why callers test a list for emptiness
    // before they draw from it.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    template <class T>
    const T& OneOf(const std::vector<T>& from) {
        // The answer refers into the list. For a list written in the call it lasts until the end
        // of that statement, so callers copy it at once.
        return from[Below(static_cast<int>(from.size()))];
    }
    Json Enum(std::initializer_list<const char*> codes) {
        // Puts a # before the code, as $ is put before the name of an object. Many of the lists
        // passed in hold a code that belongs to another property, such as the anchor code ANct
        // among corner options, to provoke a refusal.
        return std::string("#") + codes.begin()[Below(codes.size())];
    }

    /// Mostly ordinary lengths, sometimes zero, tiny, huge or the largest that JSON holds.
    Json Number() {
        // The weights add up to 32, so 20 in 32 numbers are whole ones between -400 and 900. The
        // last case lies just below the largest double, so that adding two of them already
        // overflows to infinity.
        switch (Weighted({20, 3, 2, 2, 2, 2, 1})) {
            case 0: return std::round(std::uniform_real_distribution<double>(-400, 900)(random_));
            case 1: return 0;
            case 2: return -std::uniform_real_distribution<double>(0, 50)(random_);
            case 3: return 1e-9;
            case 4: return Bit() ? 1e7 : -1e7;
            case 5: return Bit() ? 1e300 : -1e300;
            default: return 1.7e308;
        }
    }
    // Serves angles, scales and factors: mostly whole degrees, at times zero, nearly zero, a
    // million or a huge negative number.
    Json Small() {
        switch (Weighted({10, 2, 1, 1, 1})) {
            case 0: return std::round(std::uniform_real_distribution<double>(-180, 360)(random_));
            case 1: return 0;
            case 2: return 1e-12;
            case 3: return 1e6;
            default: return -1.7e308;
        }
    }
    // A braced list is evaluated from left to right, so the two draws keep their order with any
    // compiler.
    Json Point() { return {Number(), Number()}; }
    Json Bounds() {
        // Three times in four the edges are in order: top, left, bottom, right. The bottom and
        // right come from a height and a width, either of which is zero once in ten. A top of -20,
        // a left of 30, a height of 100 and no width give {-20, 30, 80, 30}. The other times four
        // free numbers may lie in any order and be huge.
        if (Chance(0.75)) {
            const double top = std::round(std::uniform_real_distribution<double>(-300, 300)(random_));
            const double left = std::round(std::uniform_real_distribution<double>(-300, 300)(random_));
            const double height = Chance(0.1) ? 0 : std::round(std::uniform_real_distribution<double>(1, 300)(random_));
            const double width = Chance(0.1) ? 0 : std::round(std::uniform_real_distribution<double>(1, 300)(random_));
            return {top, left, top + height, left + width};
        }
        return {Number(), Number(), Number(), Number()};
    }

    /// A page item mostly, else anything that a script can name.
    std::string Target() {
        // With names in all three lists, about 5 in 100 targets are styles, 81 items, 3 lists and
        // 11 one of the fixed names. While a list is empty its test makes no draw and falls
        // through to the next.
        if (!styles.empty() && Chance(0.05)) return "$" + OneOf(styles);
        if (!items.empty() && Chance(0.85)) return "$" + OneOf(items);
        if (!lists.empty() && Chance(0.2)) return "$" + OneOf(lists);
        // The names that begin with "other" are bound by the opening requests in Play() to objects
        // of the first document. They let a request reach across documents, and both places have
        // to use the same names.
        return "$" + OneOf<std::string>({"page", "page2", "spread", "layer", "doc", "app", "other0", "other1", "None",
                                         "otherpage", "otherdoc"});
    }
    Json Object() {
        // One time in twenty a number and nearly as often null stand where an object belongs.
        if (Chance(0.05)) return Number();
        if (Chance(0.05)) return nullptr;
        return Target();
    }
    Json SomeItems() {
        Json list = Json::array();
        // One to four entries, which may repeat.
        for (int count = 1 + Below(4); count > 0; --count) list.push_back(Object());
        return list;
    }
    /// Items made lately, which are likely to lie side by side.
    Json RecentItems() {
        // Draws two to four of the last six items. With ten items `from` is 4 and the index runs
        // from 4 to 9. Entries may repeat and may name items that have been deleted since.
        if (items.size() < 2 || Chance(0.3)) return SomeItems();
        Json list = Json::array();
        const int from = std::max(0, static_cast<int>(items.size()) - 6);
        for (int count = 2 + Below(3); count > 0; --count) {
            list.push_back("$" + items[from + Below(static_cast<int>(items.size()) - from)]);
        }
        return list;
    }
    /// Mostly one of the items made lately.
    Json Recent() {
        if (items.empty() || Chance(0.2)) return Object();
        const int from = std::max(0, static_cast<int>(items.size()) - 6);
        return "$" + items[from + Below(static_cast<int>(items.size()) - from)];
    }
    std::string TargetFrom(const std::vector<std::string>& names) {
        // Prefers names of the kind that a method needs, but aims elsewhere often enough to meet
        // objects that lack the method.
        return !names.empty() && Chance(0.85) ? "$" + OneOf(names) : Target();
    }
    std::string Parent() {
        // "page" stands in the list three times out of six, so about four in ten parents are the
        // first page.
        if (Chance(0.8)) return "$" + OneOf<std::string>({"page", "page", "page", "page2", "spread", "layer"});
        return Target();
    }
    Json Space() { return Enum({"xypb", "xypa", "xyin", "xysp", "xypg"}); }
    Json Anchor() { return Enum({"ANtl", "ANtc", "ANtr", "ANlc", "ANct", "ANrc", "ANbl", "ANbc", "ANbr"}); }
    // Four forms of a reference point: an anchor alone, an anchor with a kind of bounds and a
    // space, a bare point, and a point with a space. The JSON library turns a braced list into an
    // object only if each element is a pair that starts with a string; these lists do not meet
    // that and stay arrays.
    Json Origin() {
        switch (Below(4)) {
            case 0: return Anchor();
            case 1: return Json{Anchor(), Enum({"ink0", "ink1"}), Space()};
            case 2: return Point();
            default: return Json{Point(), Space()};
        }
    }
    Json Version() { return OneOf<std::string>({"4.0", "5.0", "7.0"}); }
    Json Call(Json on, const char* id, Json with = Json::object()) {
        Json call{{"op", "call"}, {"on", on}, {"id", id}};
        // Left out when empty, so a call can also arrive without any arguments.
        if (!with.empty()) call["with"] = std::move(with);
        if (Chance(0.15)) call["version"] = Version();
        return call;
    }
    // Binds the answer of a request to a new name and notes the lists that are to get it. The name
    // enters them in Answered(), once the outcome is known, so a failed request leaves no name
    // behind. The lists are held by pointer, which is sound as they are members of this object.
    Json Answer(Json request, std::vector<std::string>& into, const char* stem,
                std::vector<std::string>* alsoInto = nullptr) {
        // One counter serves all stems, and it moves on even if the request fails. The names "i0"
        // and "g1" follow one another, and no two answers share one.
        pending_ = {{&into}, stem + std::to_string(bound_++)};
        if (alsoInto) pending_.first.push_back(alsoInto);
        request["as"] = pending_.second;
        return request;
    }

    Json MakeItem() {
        const char* kind = OneOf<const char*>({"Rectangle", "Oval", "Polygon", "GraphicLine", "TextFrame", "FlexObject",
                                               "Image", "SVG", "Rectangle", "Polygon", "MathMLItem"});
        // The kinds are compared as strings, because comparing the pointers would compare
        // addresses. Pictures are created on any target, so that they can land in a frame, the
        // other kinds on a parent such as a page.
        const bool isGraphic = kind == std::string("Image") || kind == std::string("SVG");
        Json request{{"op", "call"}, {"on", isGraphic ? Target() : Parent()}, {"id", "Create"}, {"class", kind}};
        // Kept until the outcome is known. If the picture was placed, Answered() adds its frame to
        // those that ContentAwareFit() prefers.
        if (isGraphic) pictureFrame_ = request["on"];
        if (kind == std::string("Polygon") && Bit()) {
            request["with"] = {{"NumberOfSides", Chance(0.8) ? Json(3 + Below(8)) : Json(Number())},
                               {"InsetPercentage", Chance(0.8) ? Json(Below(101)) : Json(Number())}};
        }
        // A flex object is remembered both as an item and as a container, so it serves general
        // requests and those of Flex().
        return Answer(request, items, "i", kind == std::string("FlexObject") ? &flexes : nullptr);
    }
    Json MakeGroup() {
        Json request{{"op", "call"}, {"on", Parent()}, {"id", "Create"}, {"class", "Group"}};
        // Once in twenty the group is asked for without its members.
        if (Chance(0.95)) request["with"] = {{"GroupItems", RecentItems()}};
        if (Chance(0.1)) request["fvx"] = true;
        return Answer(request, items, "g", &groups);
    }
    Json SetGeometry() {
        // The target is drawn before the property, so bounds and angles also reach pages, layers
        // and styles.
        const std::string on = Target();
        switch (Below(5)) {
            case 0: return {{"op", "set"}, {"on", on}, {"id", "GeometricBounds"}, {"value", Bounds()}};
            case 1: return {{"op", "set"}, {"on", on}, {"id", "VisibleBounds"}, {"value", Bounds()}};
            case 2:
                return {{"op", "set"},
                        {"on", on},
                        {"id", OneOf<std::string>(
                                   {"RotationAngle", "ShearAngle", "AbsoluteRotationAngle", "AbsoluteShearAngle"})},
                        {"value", Small()}};
            case 3:
                return {{"op", "set"},
                        {"on", on},
                        {"id", OneOf<std::string>({"HorizontalScale", "VerticalScale", "AbsoluteHorizontalScale",
                                                   "AbsoluteVerticalScale"})},
                        {"value", Chance(0.7) ? Json(Below(400)) : Small()}};
            default:
                return Call(on, "SetBounds",
                            {{"In", Space()}, {"CodeBoxC", Chance(0.8) ? Json{Point(), Point()} : Json(Number())}});
        }
    }
    Json SetOther() {
        const std::string on = Target();
        // Builds a request that sets one property of the target. The cases below mix in numbers,
        // foreign codes or arbitrary objects, so that wrong types are tried along with plausible
        // values.
        const auto set = [&](const char* id, Json value) {
            return Json{{"op", "set"}, {"on", on}, {"id", id}, {"value", std::move(value)}};
        };
        switch (Below(14)) {
            case 0: return set("Locked", Chance(0.8) ? Json(Bit()) : Number());
            case 1: return set("Visible", Chance(0.8) ? Json(Bit()) : Number());
            case 2: return set("Name", Chance(0.8) ? Json("item " + std::to_string(Below(9))) : Number());
            // Falls back on Black until a swatch has been made, as there is nothing yet to draw
            // from.
            case 3: return set("FillColor", "$" + (swatches.empty() || Bit() ? "Black" : OneOf(swatches)));
            case 4: return set("StrokeWeight", Chance(0.7) ? Json(Below(20)) : Number());
            case 5: return set("StrokeColor", Bit() ? Json("$None") : Object());
            case 6: return set("CornerRadius", Chance(0.7) ? Json(Below(40)) : Number());
            case 7: return set("CornerOption", Enum({"cRnd", "cIvR", "cBvl", "none", "ANct"}));
            case 8: return set("ItemLayer", Bit() ? Json("$layer") : Object());
            case 9: return set("LocalDisplaySetting", Enum({"Dflt", "Popt", "Ptyp", "PHir", "horz"}));
            case 10:
                return Bit() ? set("MathMLFlag", Bit())
                             : set("MathMLSourceString",
                                   Chance(0.8) ? Json("x<sup>" + std::to_string(Below(9)) + "</sup>") : Number());
            case 11: return set("ContentType", Enum({"unas", "t_te", "grpt", "CSRE"}));
            case 12: return Answer({{"op", "swatch"}, {"rgb", {Below(256), Below(256), Below(256)}}}, swatches, "s");
            default:
                // The options are an object of their own. They have to be fetched and bound once
                // before a property on them can be set, and are fetched again now and then so that
                // those of several frames are at hand.
                if (options.empty() || Chance(0.3)) {
                    return Answer({{"op", "get"}, {"on", on}, {"id", "FrameFittingOptions"}}, options, "o");
                }
                return {{"op", "set"},
                        {"on", "$" + OneOf(options)},
                        {"id", OneOf<const char*>({"LeftCrop", "TopCrop", "RightCrop", "BottomCrop", "FittingAlignment",
                                                   "FittingOnEmptyFrame", "AutoFit"})},
                        {"value", Chance(0.3) ? Json(Number())
                                  : Bit()     ? Json(Below(50))
                                  : Bit()     ? Anchor()
                                              : Enum({"ftoc", "ctof", "conp", "filp", "cenc", "none"})}};
        }
    }
    Json Get() {
        const std::string on = Target();
        const char* id = OneOf<const char*>({"GeometricBounds", "VisibleBounds", "AllPageItems", "Parent", "FlipState",
                                             "RotationAngle", "HorizontalScale", "Locked", "Visible", "IsFlexContainer",
                                             "ParentPage", "FrameFittingOptions"});
        // About 10 in 100 requests resolve the points of a box, 9 resolve a single location and
        // the other 81 read a property. If such a request leaves no undo step, Check() insists
        // that it left the stored bytes alone.
        if (Chance(0.1)) {
            Json with{{"In", Space()}, {"BoundsKind", Enum({"ink0", "ink1", "ANct"})}};
            if (Bit()) with["Corner"] = Bit() ? Anchor() : Json{Anchor(), Anchor()};
            return Call(on, "ResolveBoundsPoints", with);
        }
        if (Chance(0.1))
            return Call(on, "ResolveLocation", {{"In", Space()}, {"Corner", Origin()}, {"CodeSeeR", Bit()}});
        return {{"op", "get"}, {"on", on}, {"id", id}};
    }
    Json MoveOrDuplicate() {
        // A duplicate is bound to a name and joins the items, while a move only changes its
        // target. Half of them go by an offset, the rest to a point or to another object.
        const bool duplicate = Bit();
        Json with;
        switch (Below(4)) {
            case 0:
            case 1: with = {{"By", Point()}}; break;
            case 2: with = {{"KeyObject", Point()}}; break;
            default: with = {{"KeyObject", Object()}}; break;
        }
        if (duplicate) return Answer(Call(Target(), "Duplicate", with), items, "d");
        return Call(Target(), "Move", with);
    }
    // The name of a deleted item stays in the lists, so later requests keep meeting objects that
    // are gone and have to refuse them without a change.
    Json Delete() { return Call(Target(), "Delete"); }
    Json RotateShearOrResize() {
        const std::string on = Target();
        switch (Below(5)) {
            case 0: return Call(on, "Rotate", {{"By", Small()}, {"CodeRrot", Bit()}});
            case 1: return Call(on, "Shear", {{"By", Small()}});
            case 2: return Call(on, "Flip", {{"Given", Enum({"horz", "vert", "both", "none"})}});
            case 3: return Call(on, "ClearTransformations");
            default: return Call(on, Bit() ? "RedefineScaling" : "CodeUxfm");
        }
    }
    Json TransformByMatrix() {
        Json with{{"In", Space()}, {"CodeZpnt", Origin()}};
        // Until a matrix has been made, an arbitrary object takes its place, which also tries the
        // argument with a wrong type.
        with["TransformMatrixObject"] = matrices.empty() || Chance(0.1) ? Object() : Json("$" + OneOf(matrices));
        // Three times in ten the call goes to a list of items instead of one, and the list may
        // hold an item twice.
        return Call(Chance(0.3) ? SomeItems() : Json(Target()), "Transform", with);
    }
    Json ResizeInSpace() {
        Json size;
        switch (Below(4)) {
            // The four forms: two free numbers, a length with a code, a single value, and two
            // lengths from 1 to 300. The last is the plain case and cannot be zero.
            case 0: size = {Number(), Number()}; break;
            case 1: size = {Below(300), Enum({"KepV", "KepP", "TalP", "WidP", "InvP"})}; break;
            case 2: size = {Small()}; break;
            default: size = {Below(300) + 1, Below(300) + 1}; break;
        }
        return Call(Target(), "Resize",
                    {{"In", Space()},
                     {"CodeZpnt", Origin()},
                     {"By", Enum({"HowE", "HowP", "HowM", "HowA", "HowS"})},
                     {"CodeBoxD", size}});
    }
    Json Fit() {
        if (Chance(0.2)) return Call(Target(), "ClearFrameFittingOptions");
        return Call(Target(), "Fit", {{"Given", Enum({"ftoc", "ctof", "conp", "filp", "cenc", "cafi", "affo"})}});
    }
    Json Stack() {
        // Ungroup is listed twice and comes up twice in seven times. It prefers the groups made
        // earlier, since it has little to do elsewhere. Releasing a compound path is the one case
        // here that binds its answer, as a list that later requests can name.
        const char* id = OneOf<const char*>({"BringToFront", "BringForward", "SendBackward", "SendToBack", "Ungroup",
                                             "Ungroup", "ReleaseCompoundPath"});
        if (id == std::string("ReleaseCompoundPath")) return Answer(Call(Target(), id), lists, "l");
        if (id == std::string("Ungroup")) return Call(TargetFrom(groups), id);
        return Call(Target(), id);
    }
    Json PathOperation() {
        const char* id = OneOf<const char*>({"IntersectPath", "UnionPath", "DifferencePath", "ReverseDifferencePath",
                                             "ExclusiveOrPath", "MakeCompoundPath"});
        if (Chance(0.2)) {
            Json with{{"Given", Enum({"CSRE", "CSPO", "CSOV", "CSCp", "CSOp", "CSLI", "CSRR", "CSBR"})}};
            if (Bit()) with["NumberOfSides"] = Chance(0.8) ? Json(3 + Below(10)) : Number();
            if (Bit()) with["CornerRadius"] = Number();
            return Call(Target(), "ConvertShape", with);
        }
        // The partners are recent items, which are likely to share a parent. The outcome is bound
        // as an item, so paths can be combined over and over.
        return Answer(Call(Target(), id, {{"With", RecentItems()}}), items, "p");
    }
    Json Flex() {
        // Mostly a container made earlier, otherwise any target, so that the flex properties also
        // meet items without a flex layout.
        const std::string on = TargetFrom(flexes);
        const auto set = [&](const char* id, Json value) {
            return Json{{"op", "set"}, {"on", on}, {"id", id}, {"value", std::move(value)}};
        };
        switch (Below(10)) {
            case 0: return set("IsFlexContainer", Bit());
            case 1: return set("FlexDirection", Enum({"fDRw", "fDRr", "fDCl", "fDCr"}));
            case 2: return set("FlexWrap", Enum({"fWNw", "fWWp", "fWWr"}));
            case 3:
                return set(
                    OneOf<const char*>({"FlexWidthMode", "FlexHeightMode", "FlexItemWidthMode", "FlexItemHeightMode"}),
                    Enum({"fWFx", "fWAt", "fWFl", "fDRw"}));
            case 4:
                return set(OneOf<const char*>({"FlexTopPadding", "FlexLeftPadding", "FlexRowGap", "FlexColumnGap"}),
                           Chance(0.7) ? Json(Below(30)) : Number());
            case 5:
                return set(OneOf<const char*>({"FlexJustification", "FlexAlignItems", "FlexAlignContent"}),
                           Enum({"aIFs", "aICt", "aIFe", "jCSb", "jCSa", "jCSe", "fWFx"}));
            case 6:
                // Goes through Adding(), so that a success records which child this container
                // received.
                return Adding(on, Call(on, OneOf<const char*>({"AddToFlexAtStart", "AddToFlexAtEnd", "CodeAdFO"}),
                                       {{"ItemToAdd", Recent()}}));
            case 7:
                return Adding(on, Call(on, "AddToFlexAtIndex",
                                       {{"ItemToAdd", Recent()},
                                        {"InsertionIndex", Chance(0.8) ? Json(Below(3))
                                                           : Bit()     ? Json(-1)
                                                                       : Number()}}));
            case 8: {
                // Mostly beside a child that an earlier request put into a container.
                const auto [container, child] = inFlex.empty() || Chance(0.2) ? std::pair(on, Object()) : OneOf(inFlex);
                return Adding(container, Call(container, Bit() ? "AddToFlexAfter" : "AddToFlexBefore",
                                              {{"ItemToAdd", Recent()}, {"ReferenceChild", child}}));
            }
            default:
                return Answer({{"op", "call"}, {"on", Parent()}, {"id", "Create"}, {"class", "FlexObject"}}, items,
                              "f");
        }
    }
    // Both calls go to the document and take the items as an argument. The codes for the bounds,
    // the option and the key object are drawn independently, so some requests lack the key object
    // that others have.
    Json AlignOrDistribute() {
        Json with{{"AlignDistributeItems", SomeItems()},
                  {"AlignDistributeBounds", Enum({"ToiT", "eKey", "TopA", "TosP", "TomA", "LfEd"})}};
        if (Chance(0.3)) with["KeyObject"] = Object();
        if (Bit()) {
            with["AlignOption"] = Enum({"LfEd", "HoZc", "RtEd", "TpEd", "VeTc", "BtEd", "HoZs"});
            return Call("$doc", "Align", with);
        }
        with["DistributeSpacing"] = Enum({"LfEd", "HoZc", "RtEd", "TpEd", "VeTc", "BtEd", "HoZs", "Vets"});
        if (Bit()) {
            // The value and the flag that turns it on come together, but the flag may be off while
            // the value is set.
            with["UseAlignDistributeValue"] = Bit();
            with["AlignDistributeValue"] = Number();
        }
        return Call("$doc", "Distribute", with);
    }
    Json MakeMatrix() {
        Json with = Json::object();
        const char* components[] = {"RotationAngleOfMatrix", "ShearAngleOfMatrix",    "HorizontalScaleFactor",
                                    "VerticalScaleFactor",   "HorizontalTranslation", "VerticalTranslation"};
        for (const char* component : components) {
            // Each component is left out seven times in ten. Those present are mostly whole
            // numbers from -1 to 3, so a scale of 0, which makes a matrix without an inverse,
            // comes up regularly.
            if (Chance(0.3)) with[component] = Chance(0.7) ? Json(Below(5) - 1) : Small();
        }
        // Derives a matrix from an earlier one. Both methods get the same arguments, though
        // inverting needs none of them. The components drawn above are then dropped, but their
        // draws still count for the seed.
        if (!matrices.empty() && Chance(0.3)) {
            return Answer(Call("$" + OneOf(matrices), OneOf<const char*>({"InvertMatrix", "ScaleMatrix"}),
                               {{"ScaleHorizontallyBy", Small()}, {"ScaleVerticallyBy", Small()}}),
                          matrices, "m");
        }
        return Answer(
            {{"op", "call"}, {"on", "$app"}, {"id", "Create"}, {"class", "TransformationMatrix"}, {"with", with}},
            matrices, "m");
    }
    Json Again() {
        // Replays an earlier transformation on a new target; whether there is one to replay
        // depends on the requests before.
        return Call(Target(), OneOf<const char*>({"TransformAgain", "TransformAgainIndividually",
                                                  "TransformSequenceAgain", "TransformSequenceAgainIndividually"}));
    }

    /// Keeps the item that a request adds to a flex container, if it succeeds.
    Json Adding(const std::string& container, Json request) {
        // Reads the child back from the finished request, so the request must have an ItemToAdd.
        // Answered() either stores the pair or drops it.
        adding_ = {container, request["with"]["ItemToAdd"]};
        return request;
    }
    Json SetLook() {
        const std::string on = Target();
        const auto set = [&](const char* id, Json value) {
            return Json{{"op", "set"}, {"on", on}, {"id", id}, {"value", std::move(value)}};
        };
        // Ordinary percentages from 0 to 100, with 0 and 100 included.
        const auto percent = [&] { return Chance(0.8) ? Json(Below(101)) : Number(); };
        switch (Below(12)) {
            case 0: return set(OneOf<const char*>({"FillTint", "StrokeTint", "GapTint"}), percent());
            case 1:
                return set(OneOf<const char*>({"OverprintFill", "OverprintStroke", "GapOverprint", "Nonprinting"}),
                           Chance(0.9) ? Json(Bit()) : Number());
            case 2: return set("GapColor", "$" + (swatches.empty() || Bit() ? "None" : OneOf(swatches)));
            // Half the time dashed, a quarter solid, and a quarter an arbitrary object.
            case 3: return set("StrokeType", Bit() ? Json("$Dashed") : Bit() ? Json("$Solid") : Object());
            case 4: return set("StrokeAlignment", Enum({"stAC", "stAI", "stAO", "bcap"}));
            case 5: return set("EndCap", Enum({"bcap", "rcap", "pjcp", "mjon"}));
            case 6: return set("EndJoin", Enum({"mjon", "rjon", "bjon", "bcap"}));
            // Mostly a dash and a gap from 0 to 11, either of which may be zero; otherwise a
            // single free number.
            case 7: return set("StrokeDashAndGap", Chance(0.8) ? Json{Below(12), Below(12)} : Json{Number()});
            case 8:
                return set(OneOf<const char*>({"LeftLineEnd", "RightLineEnd"}),
                           Enum({"lArw", "lCrc", "lBar", "none", "ANct"}));
            case 9:
                return set(OneOf<const char*>({"MiterLimit", "LeftArrowHeadScale", "RightArrowHeadScale",
                                               "GradientFillAngle", "GradientStrokeLength"}),
                           Chance(0.7) ? Json(Below(200)) : Number());
            case 10:
                return set(OneOf<const char*>({"CornerOption1", "CornerOption2", "CornerOption3", "CornerOption4"}),
                           Enum({"cRnd", "cIvR", "cBvl", "none", "ANct"}));
            default:
                return set(OneOf<const char*>({"CornerRadius1", "CornerRadius2", "CornerRadius3", "CornerRadius4"}),
                           Chance(0.7) ? Json(Below(40)) : Number());
        }
    }
    Json MoreTransforms() {
        // Works on matrices four times in ten once there is one. Apart from transforming a point,
        // the outcomes are bound as new matrices, so long products can build up, and with the
        // values from Small() and Number() some of them overflow.
        if (!matrices.empty() && Chance(0.4)) {
            const std::string on = "$" + OneOf(matrices);
            switch (Below(5)) {
                case 0:
                    // The angle is given either directly or by a sine and a cosine drawn apart,
                    // which in general do not belong to one angle.
                    return Answer(Call(on, "RotateMatrix",
                                       Bit() ? Json{{"RotateByAngle", Small()}}
                                             : Json{{"RotateByCosine", Small()}, {"RotateBySine", Small()}}),
                                  matrices, "m");
                case 1:
                    return Answer(Call(on, "ShearMatrix",
                                       Bit() ? Json{{"ShearByAngle", Small()}} : Json{{"ShearBySlope", Small()}}),
                                  matrices, "m");
                case 2:
                    return Answer(Call(on, "TranslateMatrix",
                                       {{"TranslateHorizontallyBy", Number()}, {"TranslateVerticallyBy", Number()}}),
                                  matrices, "m");
                case 3:
                    return Answer(Call(on, "CatenateMatrix", {{"OtherMatrix", "$" + OneOf(matrices)}}), matrices, "m");
                default: return Call(on, "TransformPoint", {{"Point", Point()}});
            }
        }
        const std::string on = Target();
        switch (Below(5)) {
            case 0: return Call(on, "TransformValuesOf", {{"In", Space()}});
            case 1:
                return Call(on, "RedefineScalingTo",
                            {{"CodeBoxD", Chance(0.8) ? Json{Below(300), Below(300)} : Json{Small(), Small()}}});
            case 2: return Call(on, "Unlink");
            default: return Call(on, Bit() ? "CodeRRes" : "CodeSskw");
        }
    }

    /// A style mostly, else anything that a script can name.
    Json Style() {
        if (!styles.empty() && Chance(0.85)) return "$" + OneOf(styles);
        // A plain string names a style, while a $ leads to a bound object. Both forms are tried,
        // for where an object belongs a name may have to be refused.
        if (Chance(0.3)) return Bit() ? Json("[None]") : Json(StyleName());
        return Object();
    }
    /// A style or the name of one, as the styles panel takes it.
    Json PanelStyle() { return !styles.empty() && Chance(0.75) ? Json("$" + OneOf(styles)) : Json(StyleName()); }
    /// A style mostly, as the object that a request works on.
    Json StyleObject() { return !styles.empty() && Chance(0.9) ? Json("$" + OneOf(styles)) : Object(); }
    /// The name that a style was given, one that no style has, or one of the built-in styles.
    std::string StyleName() {
        // Names are kept even after a style was renamed or deleted, so a name from this list may
        // have no style any more.
        if (!styleNames.empty() && Chance(0.7)) return OneOf(styleNames);
        return OneOf<std::string>({"[None]", "[Normal Graphics Frame]", "[Normal Text Frame]", "[Normal Grid]",
                                   "nobody", "", "Object Style 1"});
    }
    /// A place for styles: the document mostly, a group of styles, the other document, or something else.
    Json StyleParent() {
        if (!styleGroups.empty() && Chance(0.3)) return "$" + OneOf(styleGroups);
        if (Chance(0.8)) return "$doc";
        return OneOf<Json>({"$app", "$otherdoc", "$otherdoc", Object()});
    }
    /// A new name mostly, an empty one, one that a style has, or no string.
    Json NewStyleName(const std::string& stem) {
        // Uses the number that the next answer will get, so a new style "style 7" is bound as
        // "st7". A renaming does not move the counter on, so two of them in a row can ask for the
        // same name and clash. Keeping the name in namingStyle_ lets Answered() add it if the
        // request succeeds.
        if (Chance(0.75)) return namingStyle_ = stem + std::to_string(bound_);
        if (Chance(0.4)) return "";
        if (!styleNames.empty() && Bit()) return OneOf(styleNames);
        return Number();
    }

    Json StyleRequest() {
        // Fifteen weights for fifteen cases, the default included, adding up to 54. Creating
        // styles comes first with 10 so that the other cases soon have something to work on.
        switch (Weighted({10, 2, 4, 4, 5, 3, 3, 3, 3, 2, 2, 3, 3, 5, 2})) {
            case 0: {
                Json request{{"op", "call"}, {"on", StyleParent()}, {"id", "Create"}, {"class", "ObjectStyle"}};
                if (Chance(0.9)) request["with"] = {{"Name", NewStyleName("style ")}};
                return Answer(request, styles, "st");
            }
            case 1: {
                Json request{{"op", "call"}, {"on", StyleParent()}, {"id", "Create"}, {"class", "ObjectStyleGroup"}};
                if (Chance(0.9)) request["with"] = {{"Name", NewStyleName("group ")}};
                // This is the name of a group. Left in place, Answered() would list it among the
                // names of styles.
                namingStyle_.clear();
                return Answer(request, styleGroups, "sg");
            }
            case 2: return EditStyle();
            case 3: {
                // The graphic attributes of a style, as an item's.
                Json request = Bit() ? SetLook() : SetOther();
                // A request for a swatch has no target, and assigning one would add it. The others
                // keep their property and value and are merely aimed at a style.
                if (request.contains("on")) request["on"] = StyleObject();
                return request;
            }
            case 4: {
                // Applied to an item, with or without its overrides.
                if (Chance(0.4))
                    return {{"op", "set"}, {"on", Recent()}, {"id", "AppliedObjectStyle"}, {"value", Style()}};
                Json with{{"Using", Style()}};
                if (Bit()) with["ClearingOverrides"] = Chance(0.9) ? Json(Bit()) : Number();
                if (Bit()) with["ClearingOverridesThroughRootObjectStyle"] = Chance(0.9) ? Json(Bit()) : Number();
                return Call(Chance(0.2) ? SomeItems() : Recent(), "ApplyObjectStyle", with);
            }
            case 5: return Call(Chance(0.8) ? Recent() : Json("$doc"), "ClearObjectStyleOverrides");
            case 6: {
                // A default of new frames, set on a style or on the document.
                const Json value = Chance(0.7) ? Style() : Json(StyleName());
                if (Bit()) {
                    return {{"op", "set"},
                            {"on", StyleObject()},
                            {"id", OneOf<const char*>({"DefaultGraphicFrameObjectStyle", "DefaultTextFrameObjectStyle",
                                                       "DefaultFrameGridObjectStyle"})},
                            {"value", value}};
                }
                return {{"op", "set"},
                        {"on", Chance(0.9) ? Json("$doc") : Object()},
                        {"id", OneOf<const char*>(
                                   {"AppliedGraphicObjectStyle", "AppliedTextObjectStyle", "AppliedGridObjectStyle"})},
                        {"value", value}};
            }
            case 7: {
                const bool group = !styleGroups.empty() && Chance(0.3);
                return Answer(Call(group ? Json("$" + OneOf(styleGroups)) : StyleObject(), "Duplicate"),
                              group ? styleGroups : styles, group ? "sg" : "st");
            }
            case 8: {
                Json with{{"ReferenceObjectPosition", Enum({"befo", "afte", "bgng", "end ", "Unkn", "ANct"})}};
                // One time in five there is no reference object. Otherwise it is a group, a style,
                // the document or the application, so a group may be asked to move next to itself.
                if (Chance(0.8)) {
                    with["KeyObject"] = !styleGroups.empty() && Bit() ? Json("$" + OneOf(styleGroups))
                                        : Chance(0.7)                 ? Style()
                                                                      : Json(OneOf<std::string>({"$doc", "$app"}));
                }
                const bool group = !styleGroups.empty() && Chance(0.3);
                return Call(group ? Json("$" + OneOf(styleGroups)) : StyleObject(), "Move", with);
            }
            case 9: {
                // A group is renamed by its property, a style through a method. The name may be
                // empty, taken or no string at all.
                if (!styleGroups.empty() && Bit()) {
                    return {{"op", "set"},
                            {"on", "$" + OneOf(styleGroups)},
                            {"id", "Name"},
                            {"value", NewStyleName("group ")}};
                }
                Json request = Call(StyleObject(), "RenameStyle");
                if (Chance(0.9)) request["with"] = {{"Name", NewStyleName("renamed ")}};
                return request;
            }
            case 10: {
                // Deleting a group may name a style to replace those in it, or leave that open.
                // Deleting a style here gives no replacement; the next case does.
                if (!styleGroups.empty() && Chance(0.4)) {
                    Json with = Json::object();
                    if (Chance(0.7)) with["CodeRplc"] = Chance(0.7) ? Style() : Json(StyleName());
                    return Call("$" + OneOf(styleGroups), "Delete", with);
                }
                return Call(StyleObject(), "Delete");
            }
            case 11:
                return Call(StyleObject(), "DeleteReplacing", {{"Using", Chance(0.9) ? Json(StyleName()) : Style()}});
            case 12: {
                // Reads only: either all styles or groups of a place, or one property of an item
                // or a style.
                if (Bit())
                    return {
                        {"op", "all"}, {"on", StyleParent()}, {"class", Bit() ? "ObjectStyle" : "ObjectStyleGroup"}};
                return {{"op", "get"},
                        {"on", Bit() ? Recent() : StyleObject()},
                        {"id", OneOf<const char*>({"AppliedObjectStyle", "BasedOn", "Name", "CodePaos",
                                                   "DefaultGraphicFrameObjectStyle", "EnableStrokeCategory"})}};
            }
            case 13: return PanelAction();
            default:
                return {
                    {"op", "set"}, {"on", "$app"}, {"id", "CodeCowa"}, {"value", Chance(0.9) ? Json(Bit()) : Number()}};
        }
    }
    Json EditStyle() {
        const Json on = StyleObject();
        const auto set = [&](const char* id, Json value) {
            return Json{{"op", "set"}, {"on", on}, {"id", id}, {"value", std::move(value)}};
        };
        // Two in six fall to the default, which switches one category of the style on or off. A
        // category must be refused when its value is a number, and the style must stay as it was.
        switch (Below(6)) {
            case 0: return set("Name", NewStyleName("named "));
            // The base is drawn from the same styles, so a style may be based on itself or on one
            // that derives from it.
            case 1: return set("BasedOn", Style());
            case 2: return set("CodeOsnp", Chance(0.9) ? Json(Bit()) : Number());
            case 3:
                return Call(on, Bit() ? "ChangeDimensionAttributes" : "ChangePositionAttributes",
                            {{"WhichAttributes", Enum({"eWdO", "eHtO", "eWhb", "eXAo", "eYAo", "eBxY", "ANct"})},
                             {"CodePaTr", Chance(0.9) ? Json(Bit()) : Number()}});
            default:
                return set(OneOf<const char*>({"EnableFillCategory",
                                               "EnableStrokeCategory",
                                               "EnableCornerCategory",
                                               "CodeObCc",
                                               "CodeObdc",
                                               "CodeOboc",
                                               "EnableTransparency",
                                               "EnableParagraphStyleCategory",
                                               "EnableTextFrameGeneralCategory",
                                               "EnableBaselineOptionsCategory",
                                               "EnableAutoSizeCategory",
                                               "EnableFootnoteOptionsCategory",
                                               "EnableColumnRuleCategory",
                                               "EnableTextWrapCategory",
                                               "EnableAnchoredObjectCategory",
                                               "EnableFrameFittingCategory",
                                               "EnableExportTaggingCategory",
                                               "EnableSizeAndPositionCategory",
                                               "EnableAltTextCategory",
                                               "EnableTaggedPDFCategory",
                                               "EnableEPUBAndHTMLCategory",
                                               "EnableFlexLayoutCategory"}),
                           Chance(0.9) ? Json(Bit()) : Number());
        }
    }
    /// What the styles panel does beside scripts: sort, delete with a replacement, redefine, break links, and carry
    /// styles through files.
    Json PanelAction() {
        const auto names = [&] {
            Json list = Json::array();
            // Counts down to zero inclusive, which makes one to three names. The same style may
            // come twice.
            for (int count = Below(3); count >= 0; --count) list.push_back(PanelStyle());
            return list;
        };
        // Just three file names are in use, so an import often finds what an earlier export wrote,
        // while early on the file may not exist yet. The name is drawn even for actions that take
        // no file.
        const std::string file = folder_ + "styles-" + std::to_string(Below(3));
        switch (Below(8)) {
            case 0: return {{"op", "styles"}, {"do", "sort"}};
            case 1: {
                Json request{{"op", "styles"}, {"do", "delete"}, {"names", names()}};
                // Deleting goes with or without a replacement, and the replacement may itself be
                // among the styles to delete.
                if (Chance(0.7)) request["using"] = PanelStyle();
                if (Bit()) request["keep"] = Bit();
                return request;
            }
            case 2: return {{"op", "styles"}, {"do", "replace"}, {"names", names()}, {"using", PanelStyle()}};
            case 3: return {{"op", "styles"}, {"do", "unlink"}, {"names", names()}};
            case 4: {
                Json request{{"op", "styles"}, {"do", "export"}, {"file", file}};
                if (Bit()) request["names"] = names();
                return request;
            }
            case 5: return {{"op", "styles"}, {"do", "import"}, {"file", file}};
            case 6:
                // Loads either an exported file or the document that the default case saves as
                // "source", with one of three ways to settle clashing names.
                return {
                    {"op", "styles"}, {"do", "load"}, {"file", Bit() ? file : folder_ + "source"}, {"clash", Below(3)}};
            default: return {{"op", "save"}, {"file", folder_ + "source"}};
        }
    }

    /// The settings objects of a style and their properties, and its export tags.
    Json StyleSettings() {
        // Flexible layout, transparency effects, frame fitting, size and position.
        static constexpr std::array<std::initializer_list<const char*>, 4> kSettings{{
            {"FlexLayoutSettings"},
            {"PageItemTransparencySettings", "StrokeTransparencySettings", "FillTransparencySettings",
             "ContentTransparencySettings"},
            {"FrameFittingOptions"},
            {"TransformAttributeOptions"},
        }};
        // Indexes kSettings, settingsOf and the switch below, so all three have to list the kinds
        // in the same order.
        const int kind = Below(static_cast<int>(kSettings.size()));
        // A settings object has to be fetched from a style before its properties can be set.
        // Fetching again now and then brings in the settings of other styles.
        if (settingsOf[kind].empty() || Chance(0.2)) {
            const auto& ids = kSettings[kind];
            return Answer({{"op", "get"}, {"on", StyleObject()}, {"id", ids.begin()[Below(ids.size())]}},
                          settingsOf[kind], "ss");
        }
        if (Chance(0.2)) return ExportTag();
        // Now and then the settings of another kind, which lack the property.
        const auto& other = settingsOf[Below(kSettings.size())];
        // Falls back on the right kind if the other list is empty, as OneOf() cannot draw from
        // nothing. The property is still chosen by `kind`, so an object of another kind receives a
        // property that it does not have.
        const std::string on = "$" + OneOf(other.empty() || Chance(0.9) ? settingsOf[kind] : other);
        const auto set = [&](const char* id, Json value) {
            return Json{{"op", "set"}, {"on", on}, {"id", id}, {"value", std::move(value)}};
        };
        switch (kind) {
            case 0:
                switch (Below(5)) {
                    case 0: return set("FlexDirection", Enum({"fDRw", "fDRr", "fDCl", "fDCr", "ANct"}));
                    case 1:
                        return set(OneOf<const char*>({"FlexTopPadding", "FlexRightPadding", "FlexBottomPadding",
                                                       "FlexLeftPadding", "FlexRowGap", "FlexColumnGap"}),
                                   Chance(0.7) ? Json(Below(30)) : Number());
                    case 2: return set("FlexClipContent", Enum({"fCDc", "fCCl", "ANct"}));
                    case 3:
                        return set(OneOf<const char*>(
                                       {"FlexWidthMode", "FlexHeightMode", "FlexItemWidthMode", "FlexItemHeightMode"}),
                                   Enum({"fWFx", "fWAt", "fWFl", "fDRw"}));
                    default:
                        return set(
                            OneOf<const char*>({"FlexJustification", "FlexAlignItems", "FlexAlignContent", "FlexWrap"}),
                            Enum({"aIFs", "aICt", "aIFe", "jCSb", "jCSa", "jCSe", "fWNw", "fWWp", "fWWr"}));
                }
            case 1:
                return set(
                    OneOf<const char*>({"EnableTransparency", "EnableDropShadow", "EnableFeather", "EnableInnerShadow",
                                        "EnableOuterGlow", "EnableInnerGlow", "EnableBevelAndEmboss", "EnableSatin",
                                        "EnableDirectionalFeather", "EnableGradientFeather"}),
                    Chance(0.9) ? Json(Bit()) : Number());
            case 2:
                switch (Below(3)) {
                    case 0:
                        return set(OneOf<const char*>({"LeftCrop", "TopCrop", "RightCrop", "BottomCrop"}),
                                   Chance(0.8) ? Json(Below(50)) : Number());
                    case 1: return set("FittingAlignment", Chance(0.9) ? Anchor() : Number());
                    default:
                        // The property and the value are chosen apart, so the flag sometimes gets
                        // a code and the code sometimes a flag.
                        return set(
                            Bit() ? "FittingOnEmptyFrame" : "AutoFit",
                            Bit() ? Json(Bit()) : Enum({"ftoc", "ctof", "conp", "filp", "cenc", "cafi", "none"}));
                }
            default:
                if (Bit()) {
                    return set(
                        OneOf<const char*>({"LayoutPositionX", "LayoutPositionY", "LayoutWidth", "LayoutHeight"}),
                        Chance(0.8) ? Json(Below(400)) : Number());
                }
                return set(OneOf<const char*>({"CodeTLRp", "CodeTTrP", "CodeTARa"}),
                           Bit() ? Enum({"rPgE", "rPgM", "ANct"}) : Anchor());
        }
    }
    /// The export tags of a style.
    Json ExportTag() {
        // Half the time, once there is a tag, it is edited or deleted. A deleted one keeps its
        // name in the list, so later edits also reach tags that are gone.
        if (!tagMaps.empty() && Bit()) {
            const std::string on = "$" + OneOf(tagMaps);
            if (Chance(0.3)) return Call(on, "Delete");
            return {{"op", "set"},
                    {"on", on},
                    {"id", OneOf<const char*>({"ExportTag", "ExportClass", "ExportTagAttributes", "ExportType",
                                               "CodeExem", "EpubARIARole", "EpubARIALabel"})},
                    {"value", Chance(0.8) ? Json("tag" + std::to_string(Below(4)))
                              : Bit()     ? Json(Bit())
                                          : Number()}};
        }
        if (Chance(0.2)) {
            return {{"op", "set"},
                    {"on", StyleObject()},
                    {"id", OneOf<const char*>(
                               {"CodeExem", "CodeExrj", "EpubARIARole", "EpubARIALabel", "EpubARIALabelSourceType"})},
                    {"value", Chance(0.5) ? Json(Bit())
                              : Bit()     ? Json("role")
                                          : Enum({"ALAu", "ALCu", "ALNo"})}};
        }
        // All four are required, and now and then one is missing.
        Json with{{"ExportType", OneOf<std::string>({"HTML", "PDF", "EPUB", ""})},
                  {"ExportTag", OneOf<std::string>({"section", "div", "", "p"})},
                  {"ExportClass", "c" + std::to_string(Below(3))},
                  {"ExportTagAttributes", Bit() ? "" : "role=\"note\""}};
        if (Chance(0.1))
            with.erase(OneOf<std::string>({"ExportType", "ExportTag", "ExportClass", "ExportTagAttributes"}));
        return Answer({{"op", "call"},
                       {"on", StyleObject()},
                       {"id", "Create"},
                       {"class", "ObjectStyleExportTagMap"},
                       {"with", with}},
                      tagMaps, "tm");
    }

    /// The export options of an item or a style, every field of them.
    Json ExportOption() {
        // The options are bound as an object first, from a recent item or from a style, and the
        // properties below are set on that object.
        if (exportOptions.empty() || Chance(0.2)) {
            return Answer(
                {{"op", "get"}, {"on", Chance(0.7) ? Recent() : StyleObject()}, {"id", "ObjectExportOptions"}},
                exportOptions, "x");
        }
        const std::string on = "$" + OneOf(exportOptions);
        if (Chance(0.1)) return Call(on, Bit() ? "GetAltText" : "GetActualText");
        const auto text = [&] {
            // Includes an empty text and one with letters beyond ASCII, so that both have to
            // survive storing and saving.
            return Chance(0.8) ? Json(OneOf<std::string>({"a picture", "", "chart of sales", "\u00e9t\u00e9"}))
                               : Number();
        };
        const auto set = [&](const char* id, Json value) {
            return Json{{"op", "set"}, {"on", on}, {"id", id}, {"value", std::move(value)}};
        };
        switch (Below(17)) {
            case 0:
                return set(Bit() ? "AltTextSourceType" : "ActualTextSourceType",
                           Enum({"sTCm", "sTXt", "sTXd", "sTXh", "sTXo", "sTXs", "sTXa", "sTXe", "bDci", "ANct"}));
            case 1: return set(Bit() ? "AltTextCustomText" : "ActualTextCustomText", text());
            case 2:
                return set(Bit() ? "AltTextMetadataProperty" : "ActualTextMetadataProperty",
                           Chance(0.8) ? Json{"http://purl.org/dc/elements/1.1/", "title"} : Json{text()});
            case 3: return set("ApplyTagType", Enum({"tgSe", "tgAf", "tgBo", "ANct"}));
            case 4: return set("ImageConversionType", Enum({"jpgf", "giff", "SEpg", "ANct"}));
            case 5:
                return set("ImageResolution", Chance(0.8) ? Enum({"rsSt", "rsNs", "rs0f", "rsTh", "ANct"}) : Number());
            case 6: return set("JPEGOptionsFormat", Enum({"jpgb", "jpgp", "ANct"}));
            case 7: return set("JPEGOptionsQuality", Enum({"enLw", "enMd", "enHi", "enMx", "ANct"}));
            case 8:
                return Bit() ? set("GIFOptionsPalette", Enum({"plap", "plmp", "plwp", "plwd", "ANct"}))
                             : set("GIFOptionsInterlaced", Chance(0.9) ? Json(Bit()) : Number());
            case 9: return set("PreserveAppearanceFromLayout", Enum({"PrDe", "PrUe", "PrRt", "PrRr", "ANct"}));
            case 10:
                return Bit()
                           ? set(Bit() ? "CustomLayout" : "CustomImageAlignment", Chance(0.9) ? Json(Bit()) : Number())
                           : set("CustomLayoutType", Enum({"FlLe", "FlRi", "AlSp", "ANct"}));
            case 11:
                return Bit() ? set("ImageAlignment", Enum({"AlLf", "AlCr", "AlRt", "ANct"}))
                             : set(Bit() ? "ImageSpaceBefore" : "ImageSpaceAfter",
                                   Chance(0.8) ? Json(Below(20)) : Number());
            case 12:
                return Bit() ? set("UseImagePageBreak", Chance(0.9) ? Json(Bit()) : Number())
                             : set("ImagePageBreak", Enum({"Brbf", "Braf", "Brba", "ANct"}));
            case 13:
                return Bit() ? set("CustomSizeType",
                                   Enum({"NonS", "DeSi", "FixS", "RsTT", "RvTs", "UCWi", "UCHe", "ANct"}))
                             : set("CustomSize", Chance(0.8) ? Json(std::to_string(Below(500)) + "px") : text());
            case 14:
                return Bit() ? set(OneOf<const char*>({"EpubType", "EpubARIARole", "EpubARIALabel"}), text())
                             : set("EpubARIALabelSourceType", Enum({"ALAu", "ALCu", "ALNo", "ANct"}));
            case 15:
                // How a placed SVG graphic is exported.
                return {{"op", "set"},
                        {"on", Recent()},
                        {"id", "UseSVGAs"},
                        {"value", Enum({"embc", "objt", "imtg", "ANct"})}};
            default:
                return set(OneOf<const char*>({"AltTextGenerationError", "SpaceUnit", "CodePISz", "CodeUoim"}),
                           Chance(0.8) ? Json(Bit()) : Number());
        }
    }

    /// A frame that holds a picture, fitted by its content.
    Json ContentAwareFit() {
        // Prefers frames that did receive a picture, because a fit by content has nothing to work
        // with elsewhere. The name stays even if the picture or the frame has since been deleted.
        const Json on = !pictured.empty() && Chance(0.85) ? Json(OneOf(pictured)) : Json(Target());
        if (Chance(0.7)) return Call(on, "Fit", {{"Given", Enum({"cafi", "affo"})}});
        return Answer({{"op", "get"}, {"on", on}, {"id", "FrameFittingOptions"}}, options, "o");
    }

    // The names of bound answers, without the $. They grow only, through Answered(); nothing is
    // taken out when an object is deleted or its creation undone. Names of groups and flex objects
    // made by MakeGroup() and MakeItem() also stand in `items`.
    std::vector<std::string> items, matrices, lists, swatches;
    std::vector<std::string> groups, flexes, options;
    std::vector<std::string> styles, styleGroups, styleNames, tagMaps, exportOptions;
    std::array<std::vector<std::string>, 4> settingsOf;  ///< Settings objects of styles, of each kind.
    std::vector<Json> pictured;                          ///< Frames that a picture was placed in.
    std::vector<std::pair<std::string, Json>> inFlex;    ///< Containers and the children that were added to them.
    // The container and child of the request under way, empty if it adds none.
    std::optional<std::pair<std::string, Json>> adding_;
    // The lists that get the name, and the name itself. The list of pointers is empty for a
    // request that binds nothing.
    std::pair<std::vector<std::vector<std::string>*>, std::string> pending_;
    std::string namingStyle_;  ///< The name that the request gives a style.
    // Null unless the request under way places a picture. It is a whole JSON value because the
    // target is copied from the request as it is.
    Json pictureFrame_;
    std::string folder_;
    int bound_ = 0;
    std::mt19937_64 random_;
};

// Opening a document settles its frame-grid flag from the styles that it uses, whatever a load of styles set the flag
// to before: the comparisons of what was saved with what was opened leave it out.
StoredBytes Settled(StoredBytes bytes) {
    // The key of a part is a pair, and its second half is the interface. The argument is a copy,
    // so the caller's bytes stay complete.
    std::erase_if(bytes, [](const auto& part) { return part.first.second == IID_IOBJSTYLESGRIDLOCALEFLAG; });
    return bytes;
}
DataBaseImage Settled(DataBaseImage image) {
    for (auto& object : image.objects) {
        // Works on records, as a file read back is made of objects with their records, whereas the
        // bytes in memory are keyed parts.
        std::erase_if(object.records, [](const auto& record) { return record.iid == IID_IOBJSTYLESGRIDLOCALEFLAG; });
    }
    return image;
}

/// Names the first record that differs.
testing::AssertionResult ImagesAgree(const DataBaseImage& a, const DataBaseImage& b) {
    // Compared first, since with another root, last UID or set of versions a difference in single
    // records would say little.
    if (a.root != b.root || a.lastUID != b.lastUID || a.versions != b.versions) {
        return testing::AssertionFailure() << "the summaries differ";
    }
    // Both lists are walked in step, so objects in another order count as a difference. The walk
    // stops at the first pair that does not match or at the end of the shorter list.
    const auto [x, y] = std::ranges::mismatch(a.objects, b.objects);
    if (x == a.objects.end() && y == b.objects.end()) return testing::AssertionSuccess();
    // One list is longer, or another object stands at this place. Comparing records would then set
    // two unrelated objects against each other.
    if (x == a.objects.end() || y == b.objects.end() || x->uid != y->uid) {
        return testing::AssertionFailure() << "the objects differ";
    }
    // The same object differs on both sides. If `a` has the shorter list of records and agrees up
    // to its end, there is no record of its own to name and the message stops at the object.
    const auto [r, q] = std::ranges::mismatch(x->records, y->records);
    auto failure = testing::AssertionFailure() << "object " << x->uid.Get();
    if (r != x->records.end()) failure << ", interface " << testing::PrintToString(r->iid);
    return failure << " differs";
}

class RandomEditing : public DocumentFixture {
protected:
    /// Plays one seed in a session of its own, and answers whether all went well.
    bool Play(uint64_t seed, int requests) {
        // Ends the old session before the new one is made; assigning alone would have both alive
        // at the same time.
        session.reset();
        session = std::make_unique<Session>(LoadedPlugIn());
        // A new runner with each seed forgets the names that the last seed bound, so the printed
        // script depends on this seed alone for them. The script and both stacks start empty for
        // the same reason, while `asserted` and `tally` go on collecting over all seeds.
        runner.emplace();
        script.clear();
        steps.clear();
        undone.clear();
        this->seed = seed;

        Requests random(seed, folder.Path().string() + "/");
        // Makes the first document and binds names to two items, the page and the document itself,
        // before a second document with two pages becomes the one to work in. "page2" and the
        // names with "other" in Requests rely on these lines.
        const std::vector<Json> opening = {
            {{"op", "new"}},
            {{"op", "call"}, {"on", "$page"}, {"id", "Create"}, {"class", "Rectangle"}, {"as", "other0"}},
            {{"op", "call"}, {"on", "$page"}, {"id", "Create"}, {"class", "Oval"}, {"as", "other1"}},
            {{"op", "get"}, {"on", "$other0"}, {"id", "ParentPage"}, {"as", "otherpage"}},
            {{"op", "get"}, {"on", "$spread"}, {"id", "Parent"}, {"as", "otherdoc"}},
            {{"op", "new"}, {"pages", 2}},
        };
        // Checked as the others are, their steps are among those that a random undo may reach.
        for (const Json& request : opening) EXPECT_TRUE(Check(request)) << request.dump();
        // HasFailure() covers the whole test so far, so the loop ends after the request that
        // failed. The next draw needs the outcome of the last request, hence the nesting.
        for (int i = 0; i < requests && !HasFailure(); ++i) random.Answered(Check(random.Next()));
        // Skipped after a failure, as the script should end with the request that went wrong.
        if (!HasFailure()) SaveOpenAndSave();
        if (!HasFailure()) return true;

        std::string lines;
        // The files go to the folder where pagehost runs.
        const std::string here = folder.Path().string() + "/";
        for (std::string line : script) {
            // Removes each occurrence of the folder from the line, so that a path inside it
            // becomes a bare file name. That folder is a temporary one and would not be there when
            // the script is repeated.
            for (std::size_t at; (at = line.find(here)) != line.npos;) line.erase(at, here.size());
            lines += line + "\n";
        }
        ADD_FAILURE() << "seed " << seed << ", which this script for pagehost repeats:\n" << lines;
        return false;
    }

private:
    // The stored bytes of all documents, one entry for each, on both sides of one undo step.
    struct Step {
        std::vector<StoredBytes> before, after;
    };

    std::optional<Runner::Reply> Send(const Json& request) {
        const std::string line = request.dump();
        // Noted before it is played, so the request that fails is the last line of the script.
        script.push_back(line);
        auto reply = runner->Play(line);
        // Checks that bad values trip are part of what the operations specify, so they are only listed.
        const Json answer = Json::parse(reply->json);
        const std::string op = request["op"];
        // Names the request by its method or property, else by its class, else by its operation. A
        // sort of styles has neither of the first two and is counted as "styles sort".
        const std::string kind = request.value("id", request.value("class", op + " " + request.value("do", "")));
        ++(reply->ok ? tally[kind].first : tally[kind].second);
        if (answer.contains("asserts")) {
            // A set, so an assertion that thousands of requests trip is listed once.
            for (const auto& text : answer["asserts"]) asserted.insert(text.get<std::string>());
        }
        return reply;
    }

    // For requests whose outcome is known beforehand. Unlike Check() it compares no bytes and
    // keeps no step, so it suits saving and opening at the end.
    void Expect(const Json& request, bool ok) {
        const auto reply = Send(request);
        EXPECT_EQ(reply->ok, ok) << reply->json;
    }

    /// Whether the request succeeded.
    bool Check(const Json& request) {
        // Taken before the request is sent, as this is what a refusal and an undo are measured
        // against.
        const auto before = AllStoredBytes();
        const int count = UndoCount();
        const auto reply = Send(request);
        ExpectConsistent();

        const std::string op = request["op"];
        // Exactly one more. Two steps from one request give false and fail the count below.
        const bool madeStep = UndoCount() == count + 1;
        if (op == "undo" || op == "redo") {
            // An undo moves the top step from `steps` to `undone`, a redo moves it back, as the
            // history itself does.
            auto& from = op == "undo" ? steps : undone;
            auto& to = op == "undo" ? undone : steps;
            // Every step comes from a request, and none is taken away but by a later step.
            EXPECT_EQ(reply->ok, !from.empty()) << op << ": " << reply->json;
            // If reply and stack disagree the expectation above has failed already; leaving here
            // keeps back() from being called on an empty stack.
            if (!reply->ok || from.empty()) return reply->ok;
            EXPECT_TRUE(StoredBytesAre(op == "undo" ? from.back().before : from.back().after)) << "after " << op;
            to.push_back(std::move(from.back()));
            from.pop_back();
        } else if (!reply->ok || !madeStep) {
            EXPECT_TRUE(StoredBytesAre(before)) << (reply->ok ? "a request without an undo step" : "a refusal")
                                                << " changed the document: " << reply->json;
            EXPECT_EQ(UndoCount(), count) << "more than one step: " << reply->json;
        } else {
            // Undoes and redoes the new step at once, which proves both directions for each step
            // and not just for those that a random undo reaches. These calls go past the runner,
            // so they do not show up in the script.
            Step step{before, AllStoredBytes()};
            Undo();
            EXPECT_TRUE(StoredBytesAre(step.before)) << "undo did not restore what was before";
            ExpectConsistent();
            Redo();
            EXPECT_TRUE(StoredBytesAre(step.after)) << "redo did not restore what was after";
            steps.push_back(std::move(step));
            // A new step ends the chance to redo those undone before it, so the mirror of the
            // history drops them too.
            undone.clear();
        }
        return reply->ok;
    }

    void SaveOpenAndSave() {
        const auto first = folder / ("seed-" + std::to_string(seed) + "-first");
        const auto second = folder / ("seed-" + std::to_string(seed) + "-second");
        Expect({{"op", "draw"}, {"file", (folder / "picture.svg").string()}}, true);
        // Taken after the drawing and right before the save, so these are the bytes that the file
        // ought to give back. The last entry is the document being worked on.
        const auto saved = AllStoredBytes().back();
        Expect({{"op", "save"}, {"file", first.string()}}, true);
        Expect({{"op", "open"}, {"file", first.string()}}, true);
        // Compares in memory what was opened with what was saved, leaving out the one flag that
        // Settled() removes.
        EXPECT_TRUE(Settled(AllStoredBytes().back()) == Settled(saved))
            << "the opened document differs from the saved one";
        Expect({{"op", "save"}, {"file", second.string()}}, true);
        // Compares the two files. The check above sees the loaded state; this one also finds data
        // that a second save would write differently.
        EXPECT_TRUE(ImagesAgree(Settled(ReadImage(first)), Settled(ReadImage(second))))
            << "saving the opened document changed its data";
        ExpectConsistent();
        // The opened document has to draw as well as the edited one did at the start.
        Expect({{"op", "draw"}, {"file", (folder / "picture.svg").string()}}, true);
    }

public:
    // Public, like the tally, because ListAssertions reads them through a reference to
    // RandomEditing, for which protected access from the test's class would not do.
    std::set<std::string> asserted;
    std::map<std::string, std::pair<int, int>> tally;  ///< Of each method or property, how many succeeded and failed.

private:
    std::optional<Runner> runner;
    std::vector<std::string> script;
    // The history that the documents should have: steps that can be undone and steps that can be
    // redone, the latest at the back of each.
    std::vector<Step> steps, undone;
    uint64_t seed = 0;
    TemporaryFolder folder;
};

TEST_F(RandomEditing, NothingIsLostOrChangedByRefusals) {
    struct ListAssertions {
        // Prints from the destructor, so the list appears on each way out of the test, also after
        // a failed seed.
        ~ListAssertions() {
            for (const std::string& text : of.asserted) std::cout << "asserted: " << text << '\n';
            // The counts are of interest in long runs, where they show which requests hardly ever
            // succeed or fail, so a usual run leaves them out.
            if (!std::getenv("PAGEITEMS_RANDOM_SECONDS") && !std::getenv("PAGEITEMS_RANDOM_SEEDS")) return;
            for (const auto& [kind, counts] : of.tally) {
                std::cout << kind << ": " << counts.first << " succeeded, " << counts.second << " failed\n";
            }
        }
        const RandomEditing& of;
    } list{*this};
    // Applies to all the ways of running below, the kept seeds among them.
    const int requests = static_cast<int>(Setting("PAGEITEMS_RANDOM_REQUESTS").value_or(kUsualRequests));
    // The settings are looked at in order: a single seed goes before a time limit, and that before
    // a number of seeds.
    if (const auto one = Setting("PAGEITEMS_RANDOM_SEED")) {
        Play(*one, requests);
        return;
    }
    if (const auto seconds = Setting("PAGEITEMS_RANDOM_SECONDS")) {
        // The limit is checked between seeds, so the run ends with the seed that is under way when
        // the time is up. The first seed is random and the next ones count up from it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(*seconds);
        uint64_t seed = std::random_device()();
        int played = 0;
        while (std::chrono::steady_clock::now() < end && Play(seed++, requests)) ++played;
        // Counts the seeds that went well; one that failed has ended the loop and is not among
        // them.
        std::cout << played << " seeds of " << requests << " requests played\n";
        return;
    }
    // The kept seeds come first, so a known case that fails again is reported before any others
    // are played.
    for (const uint64_t seed : kKeptSeeds) {
        if (!Play(seed, requests)) return;
    }
    const long seeds = Setting("PAGEITEMS_RANDOM_SEEDS").value_or(kUsualSeeds);
    // Plays the seeds 1 to 12 unless told otherwise. The number goes up only after a success, so
    // the first failure ends the test with its own script as the last one printed.
    for (long seed = 1; seed <= seeds && Play(seed, requests);) ++seed;
}

}  // namespace
