/*
 * Runs a document engine in process through its script requests and has a Meter time them in named
 * steps. Each public workload opens a Script of its own, which holds the session, the engine and
 * the current document, fills the page with `count` rectangles and hands its steps to Measure. The
 * steps build on the state that earlier ones leave, so their order is part of the workload.
 * Preparation and most checks stand between the measured steps. A failed request or check throws
 * and ends the workload.
 */
#include "Workload.h"

#include <cmath>
#include <stdexcept>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "commands/CommandProcessor.h"
#include "document/Documents.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IPageList.h"
#include "host/geometry/IGraphicBounds.h"
#include "host/geometry/ITransform.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IPageItemCache.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IScript.h"
#include "items/StoredImages.h"
#include "objectmodel/Session.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptEngine.h"
#include "support/TemporaryFolder.h"

namespace {

using Parameters = std::initializer_list<ScriptParameter>;

// Takes the answer by value, so that its data can be moved out rather than copied. The error is
// looked at first, so a caller never gets the value of a failed request.
ScriptData Checked(ScriptAnswer answer) {
    if (answer.error != kSuccess) throw std::runtime_error("a request failed: error " + std::to_string(answer.error));
    return std::move(answer.value);
}

// Unlike assert, this holds in every build. Some calls stand inside measured work, where the cost
// of the check counts towards the step.
void Require(bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(fault);
}

/// A session with one document of one page.
class Script {
public:
    explicit Script(IPlugIn* plugIn) : session_(plugIn), document_(Documents::New()) {}

    // Made afresh from `document_` at each call, because Open puts another document there. A
    // script object fetched before Close still belongs to the old document.
    ScriptList Document() const { return {Query<IScript>(document_)}; }
    InterfacePtr<IScript> Page() const {
        return Query<IScript>(document_.database, Query<IPageList>(document_)->GetNthPageUID(0));
    }

    // These methods are const although they edit the document, since const covers just the members
    // here. A helper that takes a const Script can change what is in the document, but cannot call
    // Open, which replaces `document_`.
    ScriptData Get(IScript* object, ScriptID property) const { return Checked(engine_.Get(object, property)); }
    void Set(IScript* object, Parameters values) const { Checked(engine_.Set(object, values)); }
    // The whole list goes out as one request. A step therefore chooses its number of requests by
    // what it passes: `{item}` in a loop makes one for each item, `items` makes one for all.
    ScriptData Call(const ScriptList& objects, ScriptID method, Parameters parameters = {}) const {
        return Checked(engine_.Call(objects, method, parameters));
    }
    InterfacePtr<IScript> Create(const ScriptList& parent, ScriptID objectClass, Parameters parameters = {}) const {
        return Checked(engine_.Call(parent, m_Create, parameters, objectClass)).QueryObject();
    }
    /// Some collections answer a list of the one object.
    InterfacePtr<IScript> Named(ScriptID objectClass, const char* name) const {
        // Null stands for no list, an empty list and a list of several objects alike, so the
        // caller has to check the result before using it.
        const auto found = Checked(engine_.GetByName(Document().front(), objectClass, ScriptData::String(name)));
        const auto objects = found.GetObjectList();
        return objects && objects->size() == 1 ? objects->front() : nullptr;
    }
    // Makes the swatch through the host's utility rather than a script request, then turns its UID
    // into the script object that properties such as the fill colour take.
    InterfacePtr<IScript> NewSwatch(RGBColor color) const {
        const UID swatch = Utils<ISwatchUtils>()->CreateColorSwatch(document_.database, color);
        Require(swatch != kInvalidUID, "no swatch");
        return Query<IScript>(document_.database, swatch);
    }
    // `value()` throws when the answer holds no list, so a caller gets a list or an exception.
    ScriptList AllItems() const {
        return Checked(engine_.GetAll(Document().front(), c_PageItem)).GetObjectList().value();
    }

    ScriptList CreateRectangles(int count) const {
        // Fetched once ahead of the loop, so that the measured create step holds a single page
        // lookup, not one for each rectangle.
        const ScriptList page{Page()};
        ScriptList items;
        while (std::ssize(items) < count) items.push_back(Create(page, c_Rectangle));
        return items;
    }

    /// Puts a picture into the item that the script object stands for, as placing would.
    void PlacePicture(IScript* frame, const std::vector<uint8_t>& bytes, VoRect bounds) const {
        const UIDRef frameRef = GetUIDRef(frame);
        const CmdUtils::SequenceContext step;
        const UIDRef image{frameRef.database, frameRef.database->NewUID(kImageItemBoss)};
        Require(Query<IHierarchy>(frameRef)->Add(Query<IHierarchy>(image)) == kSuccess, "the picture has no frame");
        Query<IGraphicBounds>(image)->SetBounds(bounds);
        // Comes after the picture has joined the hierarchy and got its bounds, so that nothing
        // cached before these changes outlives them.
        InvalidateCachesOf(image.FindBoss());
        Query<IGraphicFrameData>(frameRef)->SetGraphicFrame(true);
        StoredImages::Attach(image, bytes);
    }

    // The processor answers an empty optional when there is no step to take back or repeat, and
    // that becomes an exception here. A workload thus cannot time an undo that did nothing.
    void Undo() const { Require(session_.Processor().Undo().has_value(), "nothing to undo"); }
    void Redo() const { Require(session_.Processor().Redo().has_value(), "nothing to redo"); }
    void Save(const std::filesystem::path& file) const { Documents::Save(document_, file); }
    // Leaves `document_` naming the closed document. Nothing that goes through it, such as
    // Document, Page or AllItems, may be called until Open has assigned a new one.
    void Close() const { Documents::Close(document_); }
    void Open(const std::filesystem::path& file) { document_ = Documents::Open(file); }

private:
    // Members are initialised in the order of declaration, whatever the constructor lists, so the
    // session stands before Documents::New runs. Moving `document_` above it would reverse that.
    Session session_;
    ScriptEngine engine_;
    UIDRef document_;
};

/// Not inlined, so that a profiler can tell the steps apart.
template <class Work>
[[gnu::noinline]] void Measure(Meter& meter, const Step& step, Work work) {
    // When the work throws, Stop is not reached and the step is not recorded. The work is a
    // template parameter, so the call needs no std::function inside the measured time.
    meter.Start();
    work();
    meter.Stop(step);
}

/// A place of its own on the page for each item, in no order.
ScriptData Scattered(int index) {
    // Depends on the index alone, so each run moves the items alike. Index 1 gives 370.82 and
    // 581.27; index 2 gives 741.64 - 590 = 151.64 and 1162.54 - 770 = 392.54. The runner's move
    // step in RunnerScripts.cpp uses the same figures, so a change here belongs there too.
    return ScriptData::Reals({std::fmod(index * 370.82, 590), std::fmod(index * 581.27, 770)});
}

void ReadBounds(const Script& script, const ScriptList& items) {
    for (const auto& item : items) script.Get(item, p_GeometricBounds);
}

/// A property is put on one object at a time, so a sequence makes the one step.
void LockAll(const Script& script, const ScriptList& items, bool locked) {
    // Stays alive until the function returns, so the requests of the whole loop fall within the
    // one sequence.
    const CmdUtils::SequenceContext step;
    for (const auto& item : items) script.Set(item, {{p_Locked, ScriptData::Boolean(locked)}});
}

// The list of items is local, so it is gone before SaveAndOpen closes the document these items
// belong to.
void MakeAndMove(const Script& script, int count, Meter& meter) {
    ScriptList items;
    Measure(meter, {"create, one request each", 40}, [&] { items = script.CreateRectangles(count); });
    Measure(meter, {"move, one request each", 7}, [&] {
        for (int index = 0; index < count; ++index) script.Call({items[index]}, m_Move, {{p_By, Scattered(index)}});
    });
    Measure(meter, {"rotate, one request each", 8}, [&] {
        for (const auto& item : items) script.Call({item}, m_Rotate, {{p_By, ScriptData::Real(30)}});
    });
    // Noted here because the memory row of the cost table stands for create, move and rotate. A
    // step added above this line would count towards that figure.
    meter.NoteMemory();
    Measure(meter, {"read bounds, one request each", 2}, [&] { ReadBounds(script, items); });
    Measure(meter, {"move all in one request", 3}, [&] {
        script.Call(items, m_Move, {{p_By, ScriptData::Reals({3, 4})}});
    });
    // Has to follow the move of all items directly. Undo takes back the latest step, so an edit
    // placed in between would be measured instead of the move.
    Measure(meter, {"undo that", 2}, [&] { script.Undo(); });
    Measure(meter, {"redo it", 2}, [&] { script.Redo(); });
}

void SaveAndOpen(Script& script, int count, Meter& meter) {
    const TemporaryFolder folder;
    Measure(meter, {"save", 12}, [&] { script.Save(folder / "rectangles"); });
    // Closed between the two measurements, so that neither includes the cost of closing.
    script.Close();
    Measure(meter, {"open and read every item's bounds", 30}, [&] {
        script.Open(folder / "rectangles");
        // The items are fetched again because the opened document has script objects of its own.
        // The fetch and the count check are part of what this step measures.
        const ScriptList items = script.AllItems();
        Require(std::ssize(items) == count, "the file lost items");
        ReadBounds(script, items);
    });
}

void Rearrange(const Script& script, Meter& meter) {
    const ScriptList items = script.AllItems();
    // Built once, outside the measurements, and shared by align, distribute and group.
    const ScriptData all = ScriptData::Objects(items);
    // Align and distribute are methods of the document that take the items as a parameter. They
    // differ in the method, in the property that carries the option and in the edges, and these
    // are what the lambda takes.
    const auto arrange = [&](ScriptID method, ScriptID option, ScriptID edges) {
        script.Call(script.Document(), method,
                    {{p_AlignDistributeItems, all},
                     {option, ScriptData::Enumeration(edges)},
                     {p_AlignDistributeBounds, ScriptData::Enumeration(en_AlignToItems)}});
    };
    Measure(meter, {"align all"}, [&] { arrange(m_Align, p_AlignOption, en_LeftEdges); });
    Measure(meter, {"distribute all"}, [&] { arrange(m_Distribute, p_DistributeSpacing, en_TopEdges); });
    Measure(meter, {"lock all"}, [&] { LockAll(script, items, true); });
    Measure(meter, {"unlock all"}, [&] { LockAll(script, items, false); });

    // Declared outside the lambdas because one step makes the group and the next one takes it
    // apart.
    InterfacePtr<IScript> group;
    Measure(meter, {"group all"}, [&] { group = script.Create({script.Page()}, c_Group, {{p_GroupItems, all}}); });
    Measure(meter, {"ungroup all"}, [&] { script.Call({group}, m_Ungroup); });
    Measure(meter, {"duplicate all"}, [&] { script.Call(items, m_Duplicate); });
    Measure(meter, {"delete all"}, [&] { script.Call(items, m_Delete); });
    // With 1,000 items, duplicating makes 2,000 and deleting the originals leaves 1,000 copies. A
    // delete without effect would leave 2,000, and a missing duplication none.
    Require(script.AllItems().size() == items.size(), "the copies are not what is left");
}

}  // namespace

void EditRectangles(IPlugIn* plugIn, int count, Meter& meter) {
    // Not const, since SaveAndOpen replaces the document. Rearrange then works on the one read
    // from the file.
    Script script(plugIn);
    MakeAndMove(script, count, meter);
    SaveAndOpen(script, count, meter);
    Rearrange(script, meter);
}

void LayOutFlexContainer(IPlugIn* plugIn, int count, Meter& meter) {
    const Script script(plugIn);
    const auto container = script.Create({script.Page()}, c_FlexObject);
    script.Set(container, {{p_FlexWidthMode, ScriptData::Enumeration(en_FlexFixed)},
                           {p_FlexHeightMode, ScriptData::Enumeration(en_FlexFixed)},
                           {p_FlexWrap, ScriptData::Enumeration(en_FlexWrap)},
                           {p_FlexRowGap, ScriptData::Real(1)},
                           {p_FlexColumnGap, ScriptData::Real(1)},
                           {p_GeometricBounds, ScriptData::Reals({0, 0, 1500, 1500})}});
    // Made on the page, beside the container, so that the fill step measures adding the children
    // and not creating them.
    const ScriptList children = script.CreateRectangles(count);
    Measure(meter, {"fill a flex container"}, [&] {
        const CmdUtils::SequenceContext step;
        for (const auto& child : children) {
            script.Call({container}, m_AddToFlexAtEnd, {{p_ItemToAdd, ScriptData::Object(child)}});
        }
    });

    // Read after filling and before the padding changes, so that the comparison below shows the
    // effect of the padding alone. `back()` needs at least one child, so `count` must not be zero.
    const ScriptData before = script.Get(children.back(), p_GeometricBounds);
    Measure(meter, {"lay out a wrapping flex container", 15}, [&] {
        // A single property change that shifts the content of the container, so one request stands
        // for laying out all the children.
        script.Set(container, {{p_FlexTopPadding, ScriptData::Real(25)}});
    });
    Require(script.Get(children.back(), p_GeometricBounds) != before, "the children did not move");
}

namespace {

/// A light ground that darkens downwards, with a red disc off the centre, as a camera would store it.
std::vector<uint8_t> Photograph() {
    cv::Mat pixels(1000, 1000, CV_8UC3);
    // Integer division gives each grey ten rows: 220 for rows 0 to 9, down to 220 - 99 = 121 for
    // the last ten.
    for (int row = 0; row < pixels.rows; ++row) pixels.row(row).setTo(cv::Scalar::all(220 - row / 10));
    // OpenCV takes the point as x, y and the colour as blue, green, red, so the disc lies right of
    // the centre and above it, and 220 is its red.
    cv::circle(pixels, {700, 300}, 90, cv::Scalar(40, 40, 220), cv::FILLED);
    std::vector<uint8_t> jpeg;
    Require(cv::imencode(".jpg", pixels, jpeg), "no JPEG encoder");
    return jpeg;
}

}  // namespace

void FitByContent(IPlugIn* plugIn, int count, Meter& meter) {
    const Script script(plugIn);
    const std::vector<uint8_t> photograph = Photograph();
    const ScriptList frames = script.CreateRectangles(count);
    for (int index = 0; index < count; ++index) {
        const VoReal x = std::fmod(index * 370.82, 590), y = std::fmod(index * 581.27, 770);
        // Bounds go top, left, bottom, right, hence y before x. Index 1 gets {581.27, 370.82,
        // 681.27, 530.82}, a frame 160 wide and 100 high. The picture is square, so it cannot fill
        // such a frame in proportion without losing a part.
        script.Set(frames[index], {{p_GeometricBounds, ScriptData::Reals({y, x, y + 100, x + 160})}});
        script.PlacePicture(frames[index], photograph, {0, 0, 1000, 1000});
    }
    // The budget is 10,000 microseconds, or 10 ms, for each frame. The flag makes it a limit,
    // which CostTable::IsWithinLimits checks at every count.
    Measure(meter, {"content-aware fit, 1,000 x 1,000 pixels", 10'000, true}, [&] {
        script.Call(frames, m_Fit, {{p_Given, ScriptData::Enumeration(en_ContentAwareFit)}});
    });
    const UIDRef frame = GetUIDRef(frames.back());
    // Child 0 is the picture that PlacePicture added to the frame. A matrix that is still the
    // identity means that the fit neither scaled nor moved it.
    const auto picture = Query<ITransform>(frame.database, Query<IHierarchy>(frame)->GetChildUID(0));
    Require(!picture->GetInnerToParentMatrix().IsIdentity(), "the last picture was not fitted");
}

namespace {

/// The style of the workload and the one that takes its place, in a group of their own: deleting the group with a
/// replacement is how a script deletes a style and moves its items to another.
struct Styles {
    // These belong to the document in which they were made. Once it is closed, the group and the
    // replacement have to be looked up again by name.
    InterfacePtr<IScript> group;
    InterfacePtr<IScript> style;
    InterfacePtr<IScript> replacement;
};

void ExpectStyle(const Script& script, const ScriptList& items, const InterfacePtr<IScript>& style) {
    for (const auto& item : items) {
        const auto applied = script.Get(item, p_AppliedObjectStyle).QueryObject();
        // Compares references, not interface pointers, so two separate queries for the same style
        // still match.
        Require(applied && GetUIDRef(applied) == GetUIDRef(style), "an item has another style");
    }
}

void ExpectStrokeWeight(const Script& script, IScript* item, VoReal weight) {
    // The exact comparison works because the weights used here, 3 and 5, have exact floating-point
    // values.
    Require(script.Get(item, p_StrokeWeight).GetUnit(UnitType::kPoints, {}) == weight,
            "an item does not follow its style");
}

/// A style that has what one item has, applied to each item in a request of its own.
Styles MakeAndApply(const Script& script, const ScriptList& items, Meter& meter) {
    // The first item lends the style its fill and stroke weight, so the list must not be empty.
    const auto model = items.front();
    script.Set(model, {{p_FillColor, ScriptData::Object(script.NewSwatch({0.8, 0.2, 0.1}))},
                       {p_StrokeWeight, ScriptData::Real(3)}});
    Styles styles;
    styles.group = script.Create(script.Document(), c_ObjectStyleGroup, {{p_Name, ScriptData::String("Shapes")}});
    // Made in the document and not in the group, so that it outlives the group when that is
    // deleted with this style as the replacement.
    styles.replacement = script.Create(script.Document(), c_ObjectStyle, {{p_Name, ScriptData::String("Plain")}});
    // Besides one request for each item, this holds four for the style itself: a create, two gets
    // and a set. At 1,000 items that is 1,004, so the fixed part hardly shows in the cost per
    // item.
    Measure(meter, {"make a style from one item, apply to each", 9}, [&] {
        styles.style = script.Create({styles.group}, c_ObjectStyle, {{p_Name, ScriptData::String("Tiles")}});
        script.Set(styles.style, {{p_FillColor, script.Get(model, p_FillColor)},
                                  {p_StrokeWeight, script.Get(model, p_StrokeWeight)}});
        for (const auto& item : items) {
            script.Call({item}, m_ApplyObjectStyle, {{p_Using, ScriptData::Object(styles.style)}});
        }
    });
    // The last item was never given a weight of its own, unless it is also the first, so with two
    // items or more the 3 has to come from the style.
    ExpectStrokeWeight(script, items.back(), 3);
    // The items have this style already, so this measures applying it again, in one request.
    Measure(meter, {"apply the style to all in one request", 5}, [&] {
        script.Call(items, m_ApplyObjectStyle, {{p_Using, ScriptData::Object(styles.style)}});
    });
    return styles;
}

void EditStyle(const Script& script, const ScriptList& items, const Styles& styles, Meter& meter) {
    // Made before the measurement, which also leaves the style edit as the latest step for the
    // undo below.
    const auto fill = ScriptData::Object(script.NewSwatch({0.1, 0.3, 0.7}));
    Measure(meter, {"edit the style's fill and stroke weight", 2.3}, [&] {
        script.Set(styles.style, {{p_FillColor, fill}, {p_StrokeWeight, ScriptData::Real(5)}});
    });
    ExpectStrokeWeight(script, items.back(), 5);
    // Ends with the redo, so the edited style, with its weight of 5, is what gets saved later.
    Measure(meter, {"undo the style edit, and redo it", 2}, [&] {
        script.Undo();
        script.Redo();
    });
    ExpectStrokeWeight(script, items.back(), 5);
}

/// A property is put on one object at a time, so a sequence makes the one step.
void TagAsArtifacts(const Script& script, const ScriptList& items, Meter& meter) {
    Measure(meter, {"set one export option on all items", 5}, [&] {
        const CmdUtils::SequenceContext step;
        for (const auto& item : items) {
            // The export options are an object of their own, which has to be fetched first. Each
            // item thus costs two requests, and the budget covers both.
            const auto options = script.Get(item, p_ObjectExportOptions).QueryObject();
            script.Set(options, {{p_ApplyTagType, ScriptData::Enumeration(en_CodeTgAf)}});
        }
    });
}

void SaveAndOpenStyled(Script& script, int count, Meter& meter) {
    const TemporaryFolder folder;
    Measure(meter, {"save with the style applied", 12}, [&] { script.Save(folder / "styled"); });
    script.Close();
    Measure(meter, {"open and read every item's style", 30}, [&] {
        script.Open(folder / "styled");
        const ScriptList items = script.AllItems();
        Require(std::ssize(items) == count, "the file lost items");
        // The first item's style is identified by its name, and the others are then compared with
        // it. Together this shows that each item kept the style through the file.
        const auto style = script.Get(items.front(), p_AppliedObjectStyle).QueryObject();
        Require(style && script.Get(style, p_Name).GetString() == VoString(u"Tiles"), "the file lost the style");
        ExpectStyle(script, items, style);
    });
}

}  // namespace

void StyleRectangles(IPlugIn* plugIn, int count, Meter& meter) {
    Script script(plugIn);
    const ScriptList items = script.CreateRectangles(count);
    const Styles styles = MakeAndApply(script, items, meter);
    EditStyle(script, items, styles, meter);
    TagAsArtifacts(script, items, meter);
    SaveAndOpenStyled(script, count, meter);

    // The document is now the opened one, while `items` and `styles` above belong to the closed
    // one. The items, the group and the replacement are therefore fetched anew, outside the
    // measurement.
    const ScriptList opened = script.AllItems();
    const auto group = script.Named(c_ObjectStyleGroup, "Shapes");
    const auto replacement = script.Named(c_ObjectStyle, "Plain");
    Require(group && replacement, "the file lost the styles");
    Measure(meter, {"delete the style, items moving to another", 5}, [&] {
        script.Call({group}, m_Delete, {{p_CodeRplc, ScriptData::Object(replacement)}});
    });
    // Uses the items fetched before the deletion, so it shows both that they are still there and
    // that they moved to the replacement.
    ExpectStyle(script, opened, replacement);
}

void SetAppliedStyles(IPlugIn* plugIn, int count, Meter& meter) {
    const Script script(plugIn);
    const ScriptList items = script.CreateRectangles(count);
    const auto model = items.front();
    script.Set(model, {{p_FillColor, ScriptData::Object(script.NewSwatch({0.8, 0.2, 0.1}))},
                       {p_StrokeWeight, ScriptData::Real(3)}});
    // Made outside any group and before the measurement. Unlike the first step of StyleRectangles,
    // the step below holds nothing but one property request for each item.
    const auto style = script.Create(script.Document(), c_ObjectStyle, {{p_Name, ScriptData::String("Tiles")}});
    script.Set(style,
               {{p_FillColor, script.Get(model, p_FillColor)}, {p_StrokeWeight, script.Get(model, p_StrokeWeight)}});
    Measure(meter, {"set the applied style, one request each", 9}, [&] {
        for (const auto& item : items) script.Set(item, {{p_AppliedObjectStyle, ScriptData::Object(style)}});
    });
    ExpectStyle(script, items, style);
    ExpectStrokeWeight(script, items.back(), 3);
}
