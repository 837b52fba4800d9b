/*
 * Folds values into one value and a state that goes from kNoValue to kOneValue and then to kMixed.
 * Once mixed, further values are ignored until ClearState.
 */
#pragma once

#include <type_traits>
#include <utility>

#include "host/values/VoReal.h"
#include "pageitems/GatheredState.h"

/// A value gathered from several items: the first one, and whether the others agreed. Reals agree within the
/// tolerance.
template <class T>
class Gathered {
public:
    explicit Gathered(T initial = T()) : value_(std::move(initial)) {}

    void Add(const T& added) {
        switch (state_) {
            case GatheredState::kNoValue:
                // The first value added replaces the initial one, which is not compared.
                value_ = added;
                state_ = GatheredState::kOneValue;
                return;
            case GatheredState::kOneValue:
                // Each value is compared with the first and not with the one before, so small
                // differences between reals cannot add up unnoticed.
                if (!Same(value_, added)) state_ = GatheredState::kMixed;
                return;
            case GatheredState::kMixed: return;
        }
    }

    // In the mixed state this is still the first value, so ask State before using it for all
    // items.
    const T& Value() const { return value_; }
    GatheredState State() const { return state_; }
    // The value itself stays readable until the next Add replaces it.
    void ClearState() { state_ = GatheredState::kNoValue; }

private:
    static bool Same(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, VoReal>) {
            return AreEqual(a, b);
        } else {
            return a == b;
        }
    }

    T value_;
    GatheredState state_ = GatheredState::kNoValue;
};
