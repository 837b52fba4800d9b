/*
 * Runs commands and sequences on counters and checks what each step leaves behind: values, its
 * name, the error state, broadcasts and calls to watchers. Steps that should stand mostly go
 * through ExpectUndoable, and those that should vanish through ExpectNoChange. Tally takes part in
 * undo by way of cookies, while Watcher and EventCounter record what the session's history tells
 * its watchers.
 */
#include <random>

#include "Counter.h"
#include "commands/CommandProcessor.h"
#include "host/commands/ErrorMessage.h"
#include "objectmodel/ObjectModel.h"

namespace {

/// Counts marks outside the database, and takes back those of a step that is undone.
class Tally final : public IInvalHandler {
public:
    // Signs up as a collector before counting. The marks made until EndCollecting is called go
    // into one cookie, so that they are taken back together.
    void Mark(IDataBase& database) {
        DBUtils::StartCollectingInvals(&database, *this);
        ++total;
        ++collected_;
    }

    int total = 0;

private:
    // Refers to the tally's own total instead of holding a copy, so a step that keeps this cookie
    // may be undone or redone only while the Tally lives.
    struct Cookie final : IInvalCookie {
        Cookie(int& total, int marks) : total(total), marks(marks) {}
        void Undo() override { total -= marks; }
        void Redo() override { total += marks; }

        int& total;
        int marks;
    };

    InvalHandlerID GetHandlerID() const override { return {}; }
    std::unique_ptr<IInvalCookie> EndCollecting() override {
        // The exchange hands over the marks gathered so far and starts again from 0. Mark,
        // collect, mark, collect thus gives two cookies of 1 each; without the reset the second
        // would hold 2 and an undo would take back too much.
        return std::make_unique<Cookie>(total, std::exchange(collected_, 0));
    }

    int collected_ = 0;
};

/// Takes the place of the session's watchers.
class Watcher final : public CVoUnknown<IChangeWatcher> {
public:
    explicit Watcher(IVoUnknown* boss) : CVoUnknown(boss) {
        Session::Current().History().SetWatchers({InterfacePtr<IChangeWatcher>(this)});
    }
    // The watcher lives on a test's stack, so the history's list is emptied before it goes.
    ~Watcher() override { Session::Current().History().SetWatchers({}); }

    // Called from FinishBatch after the call is counted; a test can put in a function that throws.
    std::function<void()> finish = [] {};
    int finished = 0;
    int discarded = 0;

private:
    void FinishBatch() override {
        ++finished;
        finish();
    }
    void BatchDiscarded() override { ++discarded; }
};

/// Counts the events that it follows of those that a step brings.
class EventCounter final : public CVoUnknown<IChangeWatcher> {
public:
    EventCounter(IVoUnknown* boss, Events follows) : CVoUnknown(boss), follows_(follows) {}

    // Indexed by the value of the event, with kCount giving the size.
    std::array<int, static_cast<std::size_t>(WatchedEvent::kCount)> heard{};
    int finished = 0;

private:
    // The mask decides which of the counted events arrive. FinishBatch is outside it: a watcher
    // that follows nothing is still told of the end of a batch.
    Events Follows() const override { return follows_; }
    void WillChange(VoControllingUnknown&, VoIID) override {
        ++heard[static_cast<std::size_t>(WatchedEvent::kWillChange)];
    }
    void Created(VoControllingUnknown&) override { ++heard[static_cast<std::size_t>(WatchedEvent::kCreated)]; }
    void WillDelete(VoControllingUnknown&) override { ++heard[static_cast<std::size_t>(WatchedEvent::kWillDelete)]; }
    void WorkDone() override { ++heard[static_cast<std::size_t>(WatchedEvent::kWorkDone)]; }
    void FinishBatch() override { ++finished; }

    Events follows_;
};

// The watcher test hands the same words to ExpectAssertion, so the two texts must match.
[[noreturn]] void Throw() { throw std::runtime_error("out of luck"); }

// A class whose state is a string, which lets a test change how long the stored state is.
const BossTable kTextBosses{Boss("Text"_class, {{IID_ISTRINGDATA, "StoredStringData"_impl}})};

}  // namespace

using UndoSteps = CounterFixture;

TEST_F(UndoSteps, RestoreChangedCreatedAndDeletedObjectsWithoutRunningTheCommandAgain) {
    UIDRef made;
    int runs = 0;
    int broadcasts = 0;
    // Touches objects in each way a step can: a is set twice, b is set and then deleted, and a new
    // counter is made and set. Undo has to reach back to the state before the first change, so b
    // returns as 0 and not as 3.
    const auto work = [&] {
        ++runs;
        Set(a, 1);
        Set(a, 2);
        Set(b, 3);
        database.DeleteUID(b.uid);
        Set(made = NewCounter(), 4);
    };
    const auto command = MakeCommand("Mixed", {work, [&] { ++broadcasts; }});
    EXPECT_EQ(ExpectUndoable([&] { CmdUtils::ProcessCommand(command); }), "Mixed");
    EXPECT_EQ(runs, 1);
    // One broadcast each for the do, the undo and the redo, while the work itself has run once:
    // undo and redo put stored states back and do not repeat the command.
    EXPECT_EQ(broadcasts, 3);
    EXPECT_EQ(Get(made), 4);
    EXPECT_EQ(GetClass(b), kInvalidClass);

    Undo();
    EXPECT_FALSE(Query<IIntData>(made));
    EXPECT_EQ(Get(b), 0);
    // The undone counter's identity is not handed out again, and the new step leaves nothing to
    // redo.
    Run("Another", [&] { EXPECT_NE(NewCounter(), made); });
    EXPECT_FALSE(session->Processor().Redo());
}

TEST_F(UndoSteps, BringBackStatesLongerAndShorterThanTheOnesTheyTookTheirPlace) {
    const UIDRef text{&database, database.NewUID("Text"_class)};
    const auto textOf = [&] { return Query<IStringData>(text)->Get(); };
    const VoString empty, few(u"few"), many(std::u16string(200, u'm')), more(std::u16string(300, u'n'));
    // The lengths go from 0 to 200, 3 to 200, 200 to 3, 200 to 300 and 300 to 200, so a restored
    // state has to fit where a shorter or a longer one stood.
    for (const auto& [before, after] : {std::pair{empty, many}, {few, many}, {many, few}, {many, more}, {more, many}}) {
        SCOPED_TRACE(after);
        Run("Before", [&] { Query<IStringData>(text)->Set(before); });
        ExpectUndoable([&] { Run("After", [&] { Query<IStringData>(text)->Set(after); }); });
        // The second round swaps states that undo and redo have themselves put in place.
        for (int round = 0; round < 2; ++round) {
            Undo();
            EXPECT_EQ(textOf(), before);
            Redo();
            EXPECT_EQ(textOf(), after);
        }
    }
}

// The outermost name that is not empty wins. Under "Outer" the commands do not matter; under an
// empty name the first command's name is taken, and "Nested" gives none. The last call writes the
// value 2 that both counters already hold, so there is no change and no step.
TEST_F(UndoSteps, AreNamedByTheOutermostNameAndNeedAChange) {
    const auto inSequence = [&](const VoString& name, int32_t value) {
        const CmdUtils::SequenceContext sequence(name);
        Run("First", [&] { Run("Nested", [&] { Set(a, value); }); });
        Run("Second", [] {});
        Set(b, value);
    };
    EXPECT_EQ(ExpectUndoable([&] { inSequence("Outer", 1); }), "Outer");
    EXPECT_EQ(ExpectUndoable([&] { inSequence({}, 2); }), "First");
    ExpectNoChange([&] { inSequence("Same again", 2); });
}

TEST_F(UndoSteps, AFailureStaysSetAndRollsBackTheWholeStep) {
    int broadcasts = 0;
    ExpectNoChange([&] {
        CmdUtils::SequenceContext sequence("Doomed");
        Set(a, 1);
        database.DeleteUID(b.uid);
        NewCounter();
        Run("Fails", Fail);
        // A command processed after the failure still does its work, so a becomes 2, but it
        // reports the failure and does not broadcast. The rollback waits until the sequence ends.
        const auto later = MakeCommand("Later", {[&] { Set(a, 2); }, [&] { ++broadcasts; }});
        EXPECT_EQ(CmdUtils::ProcessCommand(later), kFailure);
        EXPECT_EQ(Get(a), 2);
        EXPECT_EQ(sequence.End(), kFailure);
    });
    EXPECT_EQ(broadcasts, 0);
    EXPECT_FALSE(database.IsModified());
    EXPECT_TRUE(ErrorUtils::HasFailed());
    // The error is still set once the failed step is over, yet the next step succeeds, so
    // beginning a step has to reset it.
    ExpectUndoable([&] { EXPECT_EQ(Run("Fresh", [&] { Set(a, 3); }), kSuccess); });
}

TEST_F(UndoSteps, AnExceptionRollsBackAndEndsTheStep) {
    const auto change = [&] { Set(a, 1); };
    const auto work = [&] {
        change();
        Throw();
    };
    // The exception leaves from four places: a command's do, the broadcast after a do that
    // succeeded, a dynamic do, and a bare sequence that is ended by its destructor as the stack
    // unwinds.
    const std::map<std::string, std::function<void()>> cases{
        {"Do", [&] { Run("Throws", work); }},
        {"DoNotify",
         [&] {
             CmdUtils::ProcessCommand(MakeCommand("Throws", {change, Throw}));
         }},
        {"DoDynamic", [&] { CmdUtils::ProcessDynamicCommand(MakeCommand("Throws", {work})); }},
        {"sequence",
         [&] {
             const CmdUtils::AbortableSequence sequence;
             work();
         }},
    };
    for (const auto& [where, action] : cases) {
        SCOPED_TRACE(where);
        ExpectNoChange([&] { EXPECT_THROW(action(), std::runtime_error); });
        EXPECT_TRUE(ErrorUtils::HasFailed());
        // The cases share one session, so a step left open here would swallow the next case.
        EXPECT_FALSE(session->Processor().IsStepOpen());
    }
}

// Unlike an exception from a command, one from a watcher does not reach the caller: Run returns
// kFailure, the change is rolled back, and the text turns up as an assertion.
TEST_F(UndoSteps, AWatcherThatThrowsFailsTheStep) {
    Watcher watcher(b.FindBoss());
    watcher.finish = Throw;
    ExpectNoChange([&] { EXPECT_EQ(Run("Step", [&] { Set(a, 1); }), kFailure); });
    ExpectAssertion("out of luck");
}

TEST_F(UndoSteps, ARollbackKeepsTheMessageAndKnowsWhatItCouldNotRestore) {
    Run("Fails", [&] {
        Set(a, 1);
        // This change is not recorded for undo, so the rollback cannot take it back. That is why
        // the database still counts as modified afterwards, whereas a rollback of recorded changes
        // alone leaves it unmodified.
        Query<IIntData>(a, IID_IUNRECORDED)->Set(1);
        ErrorUtils::VoSetGlobalErrorCode(kFailure, "Too large");
        // Puts the failure and its message back when the lambda ends, so the success set below it
        // does not hide them from the step.
        const GlobalErrorStatePreserver asWhilePathsAreRestored;
        ErrorUtils::VoSetGlobalErrorCode(kSuccess);
    });
    EXPECT_EQ(ErrorUtils::VoGetGlobalErrorString(), "Too large");
    EXPECT_TRUE(database.IsModified());
    Run("Fails without words", Fail);
    // The second failure brings no message, and "Too large" must not linger from the step before.
    EXPECT_TRUE(ErrorUtils::VoGetGlobalErrorString().IsEmpty());
}

TEST_F(UndoSteps, AnAbortedSequenceTakesBackItsCookies) {
    Tally tally;
    const auto aborted = [&] {
        CmdUtils::AbortableSequence sequence;
        Set(b, 1);
        tally.Mark(database);
        sequence.Abort();
    };
    Run("Step", [&] {
        Set(a, 1);
        tally.Mark(database);
        aborted();
        tally.Mark(database);
    });
    // Three marks were made and the aborted sequence took back its own, the middle one.
    EXPECT_EQ(tally.total, 2);

    // Made only now, so its counts cover just the lone aborted sequence: no batch finished and one
    // discarded.
    const Watcher watcher(b.FindBoss());
    aborted();
    EXPECT_EQ(std::tuple(tally.total, watcher.finished, watcher.discarded), std::tuple(2, 0, 1));
    EXPECT_FALSE(ErrorUtils::HasFailed());
    // The aborted sequence left no step of its own, so this undoes "Step" and takes back its two
    // marks.
    Undo();
    EXPECT_EQ(tally.total, 0);
    Redo();
    EXPECT_EQ(tally.total, 2);
}

TEST_F(UndoSteps, AWatcherIsToldOnlyOfTheFrequentEventsThatItFollowsAndOfAllOthers) {
    using enum WatchedEvent;
    EventCounter every(a.FindBoss(), IChangeWatcher::kEveryEvent);
    EventCounter changes(b.FindBoss(), IChangeWatcher::Event(kWillChange) | IChangeWatcher::Event(kWorkDone));
    EventCounter none(b.FindBoss(), 0);
    Session::Current().History().SetWatchers({InterfacePtr<IChangeWatcher>(&every),
                                              InterfacePtr<IChangeWatcher>(&changes),
                                              InterfacePtr<IChangeWatcher>(&none)});
    Run("Change", [&] {
        Set(a, 1);
        const UIDRef made = NewCounter();
        database.DeleteUID(made.uid);
    });
    // EventCounter does not take itself off the list as Watcher does, so this must come before the
    // three go out of scope.
    Session::Current().History().SetWatchers({});

    // Exactly one change is announced, that of a; the counter that is made and deleted within the
    // step adds none. The other events need only be heard at least once.
    EXPECT_EQ(every.heard[0], 1);
    for (std::size_t event = 1; event < every.heard.size(); ++event) EXPECT_GE(every.heard[event], 1) << event;
    EXPECT_EQ(changes.heard, (std::array{1, 0, 0, every.heard[3]}));
    EXPECT_EQ(none.heard, (std::array{0, 0, 0, 0}));
    EXPECT_GE(every.finished, 1);
    // The ends of batches are counted alike by all three, whatever their masks.
    EXPECT_EQ(std::tuple(changes.finished, none.finished), std::tuple(every.finished, every.finished));
}

// A change made outside every step stays pending. The sequence that fills a cache must not finish
// it, and it takes the next real step, here an empty command, to bring the one call.
TEST_F(UndoSteps, FillingACacheDoesNotFinishASetterOutsideEveryStep) {
    const Watcher watcher(b.FindBoss());
    PreDirty(Query<IIntData>(a));
    { const CmdUtils::AutoUndoSequencePtr invalidatingCaches; }
    EXPECT_EQ(watcher.finished, 0);
    Run("Next", [] {});
    EXPECT_EQ(watcher.finished, 1);
}

// Inside the outer sequence the values of a, b and made stand at 1, 0 and 1. The inner one sets
// all three to 2, and its abort brings back 1, 0, 1, so the counter made by the outer sequence
// survives. Then b becomes 3, and the sequence that ends without Abort keeps its 4s, giving 4, 3,
// 4.
TEST_F(UndoSteps, AnAbortedSequenceRollsBackOnlyItself) {
    UIDRef made;
    ExpectUndoable([&] {
        const CmdUtils::SequenceContext outer("Outer");
        Set(a, 1);
        Set(made = NewCounter(), 1);
        CmdUtils::AbortableSequence inner;
        for (const UIDRef& counter : {a, b, made}) Set(counter, 2);
        inner.Abort();
        EXPECT_EQ(std::tuple(Get(a), Get(b), Get(made)), std::tuple(1, 0, 1));
        Set(b, 3);
        const CmdUtils::AbortableSequence kept;
        for (const UIDRef& counter : {a, made}) Set(counter, 4);
    });
    EXPECT_EQ(std::tuple(Get(a), Get(b), Get(made)), std::tuple(4, 3, 4));
}

TEST_F(UndoSteps, RandomlyNestedSequencesAbortUndoAndRedoExactly) {
    std::mt19937 random(1);
    // Raised before each use, so a Set writes a number that no counter has held and is a real
    // change.
    int32_t lastValue = 0;
    const std::function<void(int)> play = [&](int depth) {
        for (int move = 0; move < 5; ++move) {
            const auto objects = database.Objects();
            const UIDRef any = GetUIDRef(objects[random() % objects.size()]);
            // Of eight choices 0 to 2 set a counter, 3 makes one, 4 deletes one, 5 plays a
            // sequence that is aborted, and 6 and 7 play one that is kept. With fewer than four
            // objects 4 makes one too, so the database does not run empty. At depth 3 only the
            // first five are left, which ends the recursion.
            const auto choice = random() % (depth < 3 ? 8 : 5);
            if (choice < 3) {
                Set(any, ++lastValue);
            } else if (choice == 3 || (choice == 4 && objects.size() < 4)) {
                Set(NewCounter(), ++lastValue);
            } else if (choice == 4) {
                database.DeleteUID(any.uid);
            } else {
                const StoredBytes before = StoredBytesOf(&database);
                CmdUtils::AbortableSequence sequence;
                play(depth + 1);
                // Leaving the loop body destroys the sequence without Abort, which keeps its
                // changes.
                if (choice != 5) continue;
                sequence.Abort();
                EXPECT_EQ(StoredBytesOf(&database), before);
            }
        }
    };

    // Entry n holds the stored bytes with n steps done, beginning with none.
    std::vector<StoredBytes> states{StoredBytesOf(&database)};
    for (int turn = 0; turn < 300 && !HasFailure(); ++turn) {
        const auto choice = random() % 4;
        if (choice == 0) {
            session->Processor().Undo();
        } else if (choice == 1) {
            session->Processor().Redo();
        } else {
            Run("Step", [&] {
                play(0);
                // The random moves may cancel each other out; this last change makes sure that the
                // turn adds a step.
                Set(GetUIDRef(database.Objects().front()), ++lastValue);
            });
            // UndoCount already includes the new step. After an undo from 3 steps to 2, a new step
            // makes it 3 again: entries 0 to 2 are kept, the one that could have been redone is
            // dropped, and the new bytes become entry 3.
            states.resize(UndoCount());
            states.push_back(StoredBytesOf(&database));
        }
        EXPECT_EQ(StoredBytesOf(&database), states[UndoCount()]) << "turn " << turn;
    }
}

TEST_F(UndoSteps, AnAutoUndoCommandJoinsTheStepBeforeIt) {
    // With no step before it, such a command changes b but adds nothing to undo.
    RunAutoUndo([&] { Set(b, 1); });
    EXPECT_EQ(UndoCount(), 0);
    const VoString name = ExpectUndoable([&] {
        Run("Step", [&] { Set(a, 1); });
        RunAutoUndo([&] { Set(a, 2); });
        // This one fails and rolls back only itself, so a returns to 2 and "Step" stays whole.
        RunAutoUndo([&] {
            Set(a, 3);
            Fail();
        });
    });
    EXPECT_EQ(name, "Step");
    EXPECT_EQ(Get(a), 2);
}

TEST_F(UndoSteps, KeepOnlyTheCommandsThatHaveSomethingToBroadcastAgain) {
    int broadcasts = 0;
    const int bossesBefore = ObjectModel::LiveBossCount();
    EXPECT_EQ(ExpectUndoable([&] {
                  const CmdUtils::SequenceContext sequence("Both");
                  RunQuietly([&] { Set(a, 1); });
                  CmdUtils::ProcessCommand(MakeCommand("Told", {[&] { Set(a, 2); }, [&] { ++broadcasts; }}));
                  RunQuietly([&] { Set(b, 3); });
              }),
              "Both");
    EXPECT_EQ(broadcasts, 3);
    // Only "Told" has something to broadcast, so the history keeps that one command alive. The two
    // quiet ones leave their changes in the step but not themselves.
    EXPECT_EQ(ObjectModel::LiveBossCount(), bossesBefore + 1);
    Undo();
    EXPECT_EQ(Get(a), 0);
    EXPECT_EQ(Get(b), 0);
    EXPECT_EQ(broadcasts, 4);
}

TEST_F(UndoSteps, FillingACacheLeavesHistoryErrorAndDocumentAlone) {
    Run("Step", [&] { Set(a, 1); });
    Undo();
    // The steps above touched this mark; resetting it means that only the filling could set it
    // again.
    database.SetModified(false);
    Fail();
    {
        const CmdUtils::AutoUndoSequencePtr filling;
        PreDirty(Query<IIntData>(a), false);
    }
    EXPECT_TRUE(ErrorUtils::HasFailed());
    EXPECT_FALSE(database.IsModified());
    // Had the filling counted as a new step, there would be nothing left to redo.
    EXPECT_EQ(Redo(), "Step");
}

// Under the disabler a change neither marks the database as modified nor makes a step. An
// unrecorded change does mark it, but makes no step either.
TEST_F(UndoSteps, SomeChangesAreNeverUndone) {
    Run("Unmonitored", [&] {
        const DBChangesMonitorDisabler unmonitored(&database);
        Set(a, 1);
    });
    EXPECT_FALSE(database.IsModified());
    Run("Outside undo", [&] { Query<IIntData>(a, IID_IUNRECORDED)->Set(1); });
    EXPECT_TRUE(database.IsModified());
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(UndoSteps, LiveChangesAndTheFinalDoAreOneStep) {
    std::vector<CommandState> states;
    // The work needs the command that it belongs to, which exists only once MakeCommand has
    // returned. It is therefore captured by reference and set before the first run.
    ICommand* self = nullptr;
    const auto drag = MakeCommand("Drag", {[&] {
                                      states.push_back(self->GetCommandState());
                                      Set(a, Get(a) + 1);
                                  }});
    self = drag;
    ExpectUndoable([&] {
        CmdUtils::ProcessDynamicCommand(drag);
        CmdUtils::ProcessDynamicCommand(drag);
        // The drag's step is still open, and undo is refused until the final do has closed it.
        EXPECT_FALSE(session->Processor().Undo());
        CmdUtils::ProcessCommand(drag);
    });
    EXPECT_EQ(states,
              (std::vector{CommandState::kNew, CommandState::kDoneDynamically, CommandState::kDoneDynamically}));
    EXPECT_TRUE(drag->IsDone());
}

TEST_F(UndoSteps, ClosingADataBaseKeepsWhatTheStepsDidToOthers) {
    DataBase& other = session->Adopt(std::make_unique<DataBase>());
    UIDRef stranger;
    int broadcasts = 0;
    const auto here = MakeCommand("Here", {[&] { Set(a, 1); }, [&] { ++broadcasts; }});
    here->SetItemList(a);
    Run("Both", [&] {
        stranger = {&other, other.NewUID(kCounterBoss)};
        CmdUtils::ProcessCommand(here);
    });
    // This step concerns only the database that is closed, so it goes with it and the next undo
    // finds "Both".
    Run("Other alone", [&] { Set(stranger, 1); });
    session->Close(other);
    EXPECT_EQ(Undo(), "Both");
    EXPECT_EQ(broadcasts, 2);
    EXPECT_EQ(Get(a), 0);
}

TEST_F(UndoSteps, ADataBaseThatComesAndGoesLeavesTheStepsOfOthersWhole) {
    int broadcasts = 0;
    CmdUtils::ProcessCommand(MakeCommand("First", {[&] { Set(a, 1); }, [&] { ++broadcasts; }}));
    Run("Second", [&] { Set(a, 2); });
    // Leaves "First" to undo and "Second" to redo. An idle command on the other database, and a
    // step that closes that database while it runs, must disturb neither.
    Undo();

    DataBase& other = session->Adopt(std::make_unique<DataBase>());
    const auto idle = MakeCommand("Idle", {[] {}});
    idle->SetItemList(UIDList(&other));
    CmdUtils::ProcessCommand(idle);
    Run("Gone", [&] {
        other.NewUID(kCounterBoss);
        session->Close(other);
    });

    EXPECT_EQ(Redo(), "Second");
    Undo();
    EXPECT_EQ(Undo(), "First");
    EXPECT_EQ(broadcasts, 2);
}

// Two pointers outlive their objects, one deleted by a step and one made by a step that was rolled
// back. Closing must cut both off from the database, so GetDataBase gives null instead of a
// pointer to something gone. The dynamic command has left its step open, and closing ends that
// too, without an error.
TEST_F(UndoSteps, ClosingADataBaseEndsItsDragAndDetachesItsDeadObjects) {
    const auto deleted = Query<IIntData>(b);
    Run("Delete", [&] { database.DeleteUID(b.uid); });
    InterfacePtr<IIntData> stillborn;
    Run("Fails", [&] {
        stillborn = Query<IIntData>(NewCounter());
        Fail();
    });
    const auto drag = MakeCommand("Drag", {[&] { Set(a, 1); }});
    drag->SetItemList(a);
    CmdUtils::ProcessDynamicCommand(drag);

    session->Close(database);
    EXPECT_FALSE(session->Processor().IsStepOpen());
    EXPECT_FALSE(ErrorUtils::HasFailed());
    EXPECT_FALSE(GetDataBase(deleted));
    EXPECT_FALSE(GetDataBase(stillborn));
}

TEST_F(UndoSteps, CompoundsHandNewItemsOnAndStopAtAnError) {
    const auto compound = [](ClassID id, std::vector<InterfacePtr<ICommand>> children) {
        const auto command = CmdUtils::CreateCommand(id);
        for (const auto& child : children) Query<ICompoundCmdData>(command)->Append(child);
        return command;
    };
    const auto maker = MakeCommand("Make", {[] {}});
    maker->SetItemList(b);
    const auto user = MakeCommand("Use", {[&] { Set(a, 1); }});
    const auto whole = compound(kCompoundCmdBoss, {compound(kItemCompoundCmdBoss, {maker, user})});
    EXPECT_EQ(ExpectUndoable([&] { CmdUtils::ProcessCommand(whole); }), "Make");
    // Only the maker was given an item. The item compound passes it to the user, and the outer
    // compound ends up with the same list.
    EXPECT_EQ(user->GetItemList(), UIDList(b));
    EXPECT_EQ(whole->GetItemList(), UIDList(b));

    // The failing child comes first, so the compound stops before this one is done.
    const auto never = MakeCommand("Never", {[] {}});
    EXPECT_EQ(CmdUtils::ProcessCommand(compound(kCompoundCmdBoss, {MakeCommand("Fails", {Fail}), never})), kFailure);
    EXPECT_FALSE(never->IsDone());
}
