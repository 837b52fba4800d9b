/*
 * Gives the align and distribute tests a shared scene and short helpers, on top of whichever
 * document fixture is passed as Base. The squares are created while the fixture is constructed, so
 * a test starts with them at 0, 20 and 60, moves them, reads them back through Lefts and compares
 * through Are. Both Type overloads pack a reference with an edge or kind into the one number that
 * the commands and the suite take.
 */
#pragma once

#include "host/document/IPageLayoutPrefs.h"
#include "host/document/IPageMargins.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/align/AlignCommands.h"
#include "pageitems/state/ILockPosition.h"
#include "support/DocumentFixture.h"
#include "support/GeometryMatchers.h"

/// Three squares down the diagonal, stacked in another order than they lie. The pages measure 600 by 600.
template <class Base = DocumentFixture>
class AlignFixture : public Base {
protected:
    explicit AlignFixture(int32_t pages = 1) : Base({.pages = pages, .width = 600, .height = 600, .margin = 50}) {}

    UIDRef Square(VoReal start, VoReal size) { return this->Rectangle({start, start, start + size, start + size}); }

    static void Lock(const UIDList& items) {
        Base::InOneStep([&] {
            for (const auto& lock : ItemsWith<ILockPosition>(items)) lock->SetLockType(LockType::kLock);
        });
    }

    void SetBleed(const VoRect& amounts) {
        Base::InOneStep([&] { Query<IPageLayoutPrefs>(this->workspace)->SetBleed(amounts); });
    }

    static std::vector<VoReal> Lefts(const UIDList& items) {
        std::vector<VoReal> lefts;
        for (const UIDRef item : items) lefts.push_back(Base::Bounds(item).left);
        return lefts;
    }

    static auto Are(const std::vector<VoReal>& values) { return testing::Pointwise(testing::DoubleNear(1e-6), values); }

    // Members initialise in declaration order: it sets the stacking, and squares has to come after
    // the items it lists.
    const UIDRef large = Square(60, 40);
    const UIDRef small = Square(0, 10);
    const UIDRef medium = Square(20, 20);
    const UIDList squares{small, medium, large};
};

inline int32_t Type(AlignTo reference, AlignEdge edge) { return AlignType{reference, edge}.Number(); }
inline int32_t Type(AlignTo reference, DistributeKind kind) { return DistributeType{reference, kind}.Number(); }
