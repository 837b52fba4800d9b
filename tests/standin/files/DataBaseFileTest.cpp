/*
 * Saves small databases to a temporary folder, spoils or interrupts the saved files, and checks
 * what opening and saving make of them. The fixture keeps one live database beside its file, so a
 * test can compare the image of the objects in memory with the image read from disk. Damage comes
 * in two forms: raw changes to bytes or tables, and edits that go through ReadImage and WriteImage
 * so that only the meaning is wrong. The save tests cap the file size of the process to make a
 * write stop halfway, then look for the earlier contents.
 */
#include "database/DataBaseFile.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "database/Sqlite.h"
#include "host/values/IVoStream.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "objectmodel/ObjectModel.h"
#include "objectmodel/Session.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;
using enum FileError::Reason;

constexpr VoIID kFirst{HashName("FirstSeries")};
constexpr VoIID kSecond{HashName("SecondSeries")};

// ReadWrite is the one routine for both directions, so the order of its transfers is the stored
// format.
struct Series : CVoUnknown<IVoUnknown> {
    using CVoUnknown::CVoUnknown;

    void Set(const std::vector<int32_t>& newValues) { Store(values, newValues); }
    void ReadWrite(IVoStream& stream) {
        stream.XferList(values, sizeof(int32_t), [&](int32_t& value) { stream.XferInt32(value); });
    }

    // The -1 tells an object whose record was absent, which keeps this value, from one that stored
    // an empty list.
    std::vector<int32_t> values{-1};
};

DEFINE_HOST_IMPLEMENTATION(Series);

// TwoSeries carries the same implementation under two interface IDs, so each object has two
// separate lists that must not be mixed up when loaded.
const BossTable kBosses{
    Boss("TwoSeries"_class, {{kFirst, "Series"_impl}, {kSecond, "Series"_impl}, kBoolData}),
    Boss("NothingStored"_class, {kBoolData}),
};

// A missing file and an empty one both give an empty string.
std::string Contents(const fs::path& path) { return (std::ostringstream() << std::ifstream(path).rdbuf()).str(); }

class DocumentFile : public Test {
protected:
    // The order of creation matters: the root comes first and the item second, and tests reach the
    // item as objects[1] or objects.back().
    DocumentFile() {
        database.SetRootUID(database.NewUID("NothingStored"_class));
        item = Add({1, 2, 3});
        SaveDataBase(database, path);
    }

    UID Add(const std::vector<int32_t>& values) {
        const UID uid = database.NewUID("TwoSeries"_class);
        Query<Series>(&database, uid, kFirst)->Set(values);
        return uid;
    }

    void Overwrite(const std::string& contents) { std::ofstream(path) << contents; }
    void Sql(const std::string& sql) { Sqlite::Connection(path, Sqlite::Connection::Access::kWrite).Execute(sql); }

    /// Changes the file and leaves its checksums right.
    void Edit(const std::function<void(DataBaseImage&)>& edit) {
        DataBaseImage image = ReadImage(path);
        edit(image);
        WriteImage(image, path);
    }

    /// Spoils a good file in each of the ways in turn.
    void ExpectRefused(FileError::Reason reason, const std::string& words,
                       std::initializer_list<std::function<void()>> spoilers) {
        // Taken before the loop, because a refused open must leave the database that is already
        // open, and the number of live bosses, just as they were.
        const DataBaseImage before = ImageOf(database);
        const int bosses = ObjectModel::LiveBossCount();
        for (const auto& spoil : spoilers) {
            SCOPED_TRACE(words + ", case " + std::to_string(&spoil - spoilers.begin()));
            // The case before may have left no file, or a directory in its place. Removing copes
            // with both, so each spoiler starts from a freshly saved good file.
            fs::remove(path);
            SaveDataBase(database, path);
            spoil();
            // The words must follow the closing quote of the path directly, so "is damaged:
            // object" is a stricter demand than "is damaged".
            EXPECT_THAT([&] { OpenDataBase(path); },
                        Throws<FileError>(AllOf(Property(&FileError::GetReason, reason),
                                                Property(&FileError::what, HasSubstr(path.string() + "\" " + words)))));
            EXPECT_EQ(ImageOf(database), before);
            EXPECT_EQ(ObjectModel::LiveBossCount(), bosses);
        }
    }

    /// Saves far more than the process is then allowed to write. The system signals that, unless told to be quiet.
    void SaveBeyondLimit(sighandler_t onLimit) {
        // At four bytes each, 100,000 values take 400,000 bytes, four times the limit set below.
        Add(std::vector<int32_t>(100'000));
        // Undoes the limit in its destructor, since SaveDataBase leaves by an exception when the
        // signal is ignored, and the test must be able to write again afterwards.
        struct Limit {
            explicit Limit(sighandler_t onLimit) : handler(std::signal(SIGXFSZ, onLimit)) {
                getrlimit(RLIMIT_FSIZE, &usual);
                // Only the soft limit drops. The hard limit keeps its value, so the destructor may
                // raise the soft one again without privileges.
                const rlimit low{100'000, usual.rlim_max}, none{0, 0};
                setrlimit(RLIMIT_FSIZE, &low);
                // SIGXFSZ by default also dumps core, which a core limit of zero prevents.
                setrlimit(RLIMIT_CORE, &none);
            }
            ~Limit() {
                setrlimit(RLIMIT_FSIZE, &usual);
                std::signal(SIGXFSZ, handler);
            }
            sighandler_t handler;
            rlimit usual{};
        } limit(onLimit);
        SaveDataBase(database, path);
    }

    // Members are built in this order: the session must exist before it adopts the database, and
    // the folder before the path inside it.
    Session session{nullptr};
    DataBase& database = session.Adopt(std::make_unique<DataBase>());
    TemporaryFolder folder;
    const fs::path path = folder / "document";
    UID item;
};

TEST_F(DocumentFile, ObjectsSurviveAndDeadUIDsStayDead) {
    Query<Series>(&database, item, kSecond)->Set({});
    // This is the highest UID so far. Deleting it leaves only the stored last UID to tell that it
    // was used, which the NewUID check at the end relies on.
    const UID dead = Add({4});
    database.DeleteUID(dead);
    ASSERT_TRUE(database.IsModified());
    SaveDataBase(database, path);
    EXPECT_FALSE(database.IsModified());

    const auto [opened, versions, owned] = OpenDataBase(path);
    EXPECT_EQ(versions, CurrentFormatVersions());
    EXPECT_FALSE(opened->IsModified());
    EXPECT_EQ(opened->GetClass(opened->GetRootUID()), "NothingStored"_class);
    EXPECT_THAT(Query<Series>(opened.get(), item, kFirst)->values, ElementsAre(1, 2, 3));
    EXPECT_THAT(Query<Series>(opened.get(), item, kSecond)->values, IsEmpty());
    EXPECT_EQ(ImageOf(*opened), ImageOf(database));
    EXPECT_GT(opened->NewUID("TwoSeries"_class), dead);
}

TEST_F(DocumentFile, AnOlderFileTellsItsVersionsAndLeavesNewDataAtTheDefaults) {
    const FormatVersions older{{CurrentFormatVersions().begin()->first, {0, 999}}};
    Edit([&](DataBaseImage& image) {
        image.versions = older;
        // The last object is the item. Without records it must open with the value from its
        // initializer, -1, instead of being refused.
        image.objects.back().records.clear();
    });
    const auto [opened, versions, owned] = OpenDataBase(path);
    EXPECT_EQ(versions, older);
    EXPECT_THAT(Query<Series>(opened.get(), item, kFirst)->values, ElementsAre(-1));
}

TEST_F(DocumentFile, EachKindOfBadFileIsRefusedInItsOwnWords) {
    ExpectRefused(kMissing, "does not exist", {[&] { fs::remove(path); }});
    ExpectRefused(kForeign, "is not a document",
                  {
                      [&] { Overwrite("Dear reader,"); },
                      [&] { Sql("PRAGMA application_id = 0"); },
                      [&] { fs::remove(path), fs::create_directory(path); },
                  });
    // Nothing at all, less than SQLite's header of 100 bytes, and a single byte short of whole.
    ExpectRefused(kTruncated, "is truncated",
                  {
                      [&] { fs::resize_file(path, 0); },
                      [&] { fs::resize_file(path, 50); },
                      [&] { fs::resize_file(path, fs::file_size(path) - 1); },
                  });
    ExpectRefused(kNewerFormat, "was saved in a newer format",
                  {
                      [&] { Sql("PRAGMA user_version = 2"); },
                      [&] { Edit([](auto& image) { ++image.versions.begin()->second.minor; }); },
                      [&] { Edit([](auto& image) {
                                image.versions[PluginID(1)] = {1, 0};
                            }); },
                  });
    // The first three delete rows behind the back of WriteImage. The last swaps a table for a view
    // with the same rows, so the contents still read alike and only the schema gives it away.
    ExpectRefused(kDamaged, "is damaged",
                  {
                      [&] { Sql("DELETE FROM objects WHERE uid = " + std::to_string(item.Get())); },
                      [&] { Sql("DELETE FROM versions"); },
                      [&] { Sql("DELETE FROM document"); },
                      [&] { Sql("ALTER TABLE objects RENAME TO t; CREATE VIEW objects AS SELECT * FROM t"); },
                  });
}

TEST_F(DocumentFile, NonsenseIsRefusedThoughItsChecksumsAreRight) {
    // In turn: the first object gone, a last UID below the item's, a last UID of all ones, an
    // unknown class, a class without these interfaces, a wrong implementation, and a record one
    // byte too short or too long. The last two show that loading must use up a record exactly.
    ExpectRefused(kDamaged, "is damaged: object",
                  {
                      [&] { Edit([](auto& image) { image.objects.erase(image.objects.begin()); }); },
                      [&] { Edit([](auto& image) { image.lastUID = image.root; }); },
                      [&] { Edit([](auto& image) { image.lastUID = UID(0xFFFF'FFFF); }); },
                      [&] { Edit([](auto& image) { image.objects[1].classID = "Unheard"_class; }); },
                      [&] { Edit([](auto& image) { image.objects[1].classID = "NothingStored"_class; }); },
                      [&] { Edit([](auto& image) { image.objects[1].records[0].implementation = "Other"_impl; }); },
                      [&] { Edit([](auto& image) { image.objects[1].records[0].bytes.pop_back(); }); },
                      [&] { Edit([](auto& image) { image.objects[1].records[0].bytes += 'x'; }); },
                  });
}

TEST_F(DocumentFile, AFlippedBitIsRefusedOrHarmless) {
    const std::string good = Contents(path);
    const DataBaseImage expected = ImageOf(database);
    // Opened for reading and writing, which keeps the contents. A plain output stream would empty
    // the file.
    std::fstream file(path);
    int refused = 0;
    for (std::size_t at = 0; at < good.size(); ++at) {
        if (good[at] == 0) continue;  // Nearly all of those are unused space.
        // The shift binds before the exclusive or, so byte 10 has bit 2 flipped. The flush is
        // needed because OpenDataBase reads through a handle of its own.
        file.seekp(at).put(static_cast<char>(good[at] ^ 1 << at % 8)).flush();
        try {
            EXPECT_EQ(ImageOf(*OpenDataBase(path).database), expected) << "at " << at;
        } catch (const FileError&) {
            ++refused;
        }
        // Needs no flush: the next seekp writes it out before the file is opened again.
        file.seekp(at).put(good[at]);
    }
    // Guards against a loop that passes without any damage being noticed.
    EXPECT_GT(refused, 100);
}

TEST_F(DocumentFile, RunningOutOfSpaceLeavesTheEarlierFileAndNothingElse) {
    const std::string earlier = Contents(path);
    // With the signal ignored, the write itself fails and the error travels up as an exception.
    EXPECT_THAT([&] { SaveBeyondLimit(SIG_IGN); }, ThrowsMessage<FileError>(HasSubstr("cannot be written")));
    EXPECT_TRUE(Contents(path) == earlier);
    EXPECT_TRUE(database.IsModified());
    // One entry, the document, so the failed save has cleared away its own work.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(DocumentFile, DyingInMidSaveLeavesTheEarlierFile) {
    const std::string earlier = Contents(path);
    // The death test runs in a child process, so neither the large object nor the lowered limits
    // reach this one.
    EXPECT_EXIT(SaveBeyondLimit(SIG_DFL), KilledBySignal(SIGXFSZ), "");
    EXPECT_TRUE(Contents(path) == earlier);

    // Whatever the killed save left behind must not hinder the next one.
    Add({5});
    SaveDataBase(database, path);
    EXPECT_EQ(ReadImage(path), ImageOf(database));
}

TEST_F(DocumentFile, SavingKeepsLinksAndPermissionsAndReplacesOnlyFiles) {
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
    fs::permissions(path, permissions);
    fs::create_symlink(path, folder / "link");
    Add({5});
    // Saving through the link must rewrite its target, and so is checked by reading the target's
    // path. Group write is a permission that a newly made file lacks under the common umask of
    // 022.
    SaveDataBase(database, folder / "link");
    EXPECT_EQ(ReadImage(path), ImageOf(database));
    EXPECT_EQ(fs::status(path).permissions(), permissions);

    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), S_IRWXU), 0);
    // A pipe without a reader would block whoever opens it for writing, so it has to be refused
    // beforehand.
    for (const fs::path& bad : {folder / "pipe", folder / "nowhere/document", fs::path()}) {
        EXPECT_THAT([&] { SaveDataBase(database, bad); }, ThrowsMessage<FileError>(HasSubstr("cannot be written")));
    }
}

}  // namespace
