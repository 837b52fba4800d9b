#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "host/commands/ICommand.h"
#include "host/objectmodel/Utils.h"
#include "host/values/ErrorCode.h"
#include "pageitems/selection/ActOn.h"

class IPathSelection;

using ItemChange = std::function<ErrorCode(const UIDList& items)>;

// What the suites that measure and reshape act on. `selection` is any interface of a concrete selection.

/// The path selection, while the user works on points and has selected some; else nil.
InterfacePtr<IPathSelection> QuerySelectedPoints(const IVoUnknown* selection);

/// Whether the frames of text on a path serve for a story that has no ordinary frames.
enum class TextOnPathFrames { kIgnore, kAccept };

/// The first frame of the story that holds the selected text, as a list. None in a product that leaves the layout
/// alone.
std::optional<UIDList> FindFirstStoryFrame(const IVoUnknown* selection, TextOnPathFrames textOnPath);

/// What a facade's `query` answers for the items. Without a list it is not asked: the answer is false, 0 or empty.
template <class Facade, class Result, class... Parameters>
Result AskFacade(Result (Facade::*query)(const UIDList&, Parameters...) const, const std::optional<UIDList>& items,
                 std::type_identity_t<Parameters>... arguments) {
    return items ? std::invoke(query, *Utils<Facade>(), *items, arguments...) : Result{};
}

/// Where copies of the items go: the layer of the first.
UIDRef GetLayerForCopies(const UIDList& items);

/// An unprocessed command that copies the items in place.
InterfacePtr<ICommand> CreateCopiesCommand(const UIDList& items);

/// In one undo step: processes `duplicate`, selects the copies that it makes, and calls `change` with them. Without a
/// command or without copies, it changes nothing and fails.
ErrorCode ChangeCopies(const IVoUnknown* selection, ICommand* duplicate, const ItemChange& change);

/// Calls `change` with all frames of the story that holds the selected text, or with copies of them, in any product.
/// Without frames, it succeeds.
ErrorCode ChangeStoryFrames(const IVoUnknown* selection, ActOn target, const ItemChange& change);
