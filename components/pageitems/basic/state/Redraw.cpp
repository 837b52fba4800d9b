#include "pageitems/basic/state/Redraw.h"

#include "host/document/IPresentationList.h"
#include "host/drawing/GraphicsData.h"
#include "host/drawing/IControlView.h"
#include "host/drawing/INonMarkingPortProvider.h"
#include "host/items/IHierarchy.h"
#include "host/items/IShape.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/IPathSelectionModeUtils.h"
#include "host/text/IFrameList.h"
#include "host/text/ITextModel.h"

namespace {

/// What an item needs to invalidate itself in a view, on a port that draws nothing.
class NonMarkingRoxGraphicsContext {
public:
    NonMarkingRoxGraphicsContext(const INonMarkingPortProvider& provider, IControlView* view)
        : port_(provider.QueryPort()), graphics_{*port_, Query<IViewPort>(port_), view} {}

    GraphicsData& Graphics() { return graphics_; }

private:
    InterfacePtr<IGraphicsPort> port_;
    GraphicsData graphics_;
};

/// The object itself, or for a story the frames above its columns.
UIDList ItemsThatShow(const UIDRef& object) {
    const auto story = Query<ITextModel>(object);
    if (!story) return object;
    UIDList frames(object.database);
    const auto columns = story->QueryFrameList();
    for (int32_t index = 0; columns && index < columns->GetFrameCount(); ++index) {
        frames.Append(GetParentRef(GetParentRef({object.database, columns->GetNthFrameUID(index)})));
    }
    return frames;
}

}  // namespace

void RedrawInAllViews(const UIDRef& object) {
    const auto presentations = Query<IPresentationList>(GetRootRef(object.database));
    const auto portProvider = QuerySession<INonMarkingPortProvider>();
    if (!presentations || !portProvider) return;
    const auto shapes = ItemsWith<IShape>(ItemsThatShow(object));
    for (const auto& presentation : presentations->GetPresentations()) {
        const auto view = Query<IControlView>(Utils<IPathSelectionModeUtils>()->QueryLayoutView(presentation));
        if (!view) continue;
        NonMarkingRoxGraphicsContext context(*portProvider, view);
        for (const auto& shape : shapes) shape->Inval(context.Graphics());
    }
}
