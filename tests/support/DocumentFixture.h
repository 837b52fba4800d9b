#pragma once

#include "document/Documents.h"
#include "host/document/ISpread.h"
#include "host/geometry/VoMatrix.h"
#include "host/geometry/VoRect.h"
#include "host/items/IHierarchy.h"
#include "support/SessionFixture.h"

inline void PrintTo(const UIDList& objects, std::ostream* out) {
    for (const UID uid : objects.UIDs()) *out << '@' << uid.Get() << ' ';
}

/// A session with one document. The test fails when it leaves any open document inconsistent.
///
/// Whatever makes an item is one undo step. It appends the item to `parent`, by default to `layer`, and takes
/// coordinates in that parent's inner space. The first spread's are the pasteboard's.
class DocumentFixture : public SessionFixture {
protected:
    /// By default one page, from (-306, -396) to (306, 396).
    explicit DocumentFixture(const PageSetup& setup = {});
    ~DocumentFixture() override;

    /// Splines with the identity matrix, no fill and no stroke.
    UIDRef Rectangle(const VoRect& bounds, const UIDRef& parent = {});
    UIDRef Oval(const VoRect& bounds, const UIDRef& parent = {});
    UIDRef Line(const VoPoint& from, const VoPoint& to, const UIDRef& parent = {});
    UIDRef Polygon(const std::vector<VoPoint>& corners, const UIDRef& parent = {});

    /// An empty graphic frame.
    UIDRef Frame(const VoRect& bounds, const UIDRef& parent = {});

    /// An image in `frame`, which becomes a graphic frame.
    UIDRef Graphic(const UIDRef& frame, const VoRect& bounds);

    /// Takes the members from their parents, in the order given. They keep their matrices.
    UIDRef Group(const UIDList& members, const UIDRef& parent = {});

    /// Guides across the first spread's pages, on the guide layer that goes with `layer`.
    UIDRef HorizontalGuide(VoReal y);
    UIDRef VerticalGuide(VoReal x);

    /// An object of any class of the hierarchy, with nothing set.
    UIDRef NewItem(ClassID classID, const UIDRef& parent = {});

    /// A spread, and a document layer in front of the others.
    UIDRef AddSpread(const PageSetup& setup = {});
    UIDRef AddLayer(const LayerSettings& settings);

    /// The spread layer of a spread for a document layer, by default for the first of the user's.
    static UIDRef LayerOf(const UIDRef& ofSpread, const UIDRef& documentLayer = {},
                          LayerContent content = LayerContent::kItems);

    /// A page of the first spread.
    UIDRef Page(int32_t index = 0) const;

    /// From inner to parent coordinates. Setting it is one undo step.
    static VoMatrix Matrix(const UIDRef& item);
    static void SetMatrix(const UIDRef& item, const VoMatrix& matrix);

    /// Locks the item's position, as one undo step.
    static UIDRef Lock(const UIDRef& item);

    /// The path bounds and the stroke bounds on the pasteboard, and the path bounds in the item's own coordinates.
    static VoRect Bounds(const UIDRef& item);
    static VoRect StrokeBounds(const UIDRef& item);
    static VoRect InnerBounds(const UIDRef& item);

    static UIDRef Parent(const UIDRef& item) { return GetParentRef(item); }
    static std::vector<UIDRef> Children(const UIDRef& parent);

    /// Runs direct changes to the model as one undo step.
    static void InOneStep(const std::function<void()>& change);

    /// Saves the document, closes it and opens the file, expecting the same stored bytes. The members below then name
    /// the opened document; `Reopened` finds an item in it.
    void SaveAndOpen();
    UIDRef Reopened(const UIDRef& item) const { return {database, item.uid}; }

    void ExpectConsistent() const;

    IDataBase* database = nullptr;
    UIDRef document;
    UIDRef workspace;
    UIDRef spread;  ///< The first.
    UIDRef layer;   ///< Its default content layer.

private:
    void Use(const UIDRef& opened);
    UIDRef Guide(bool horizontal, const VoRect& line);
};
