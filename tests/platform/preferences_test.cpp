/*
 * Checks that preferences on disk survive damaged files, lost files, killed processes and a full
 * disk. Save and Saved each open the folder anew, so a value read back has come from the files and
 * any recovery happens while opening. Only one Preferences may hold the folder at a time, so the
 * tests close one before they open the next.
 */
#include "platform/preferences.h"
#include "platform/start_error.h"
#include "scratch_folder.h"
#include "support/full_disk.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace ct::platform {
namespace {

namespace fs = std::filesystem;

class Store : public testing::Test {
protected:
    void Save(const std::string& document)
    {
        Preferences preferences(folder.path);
        preferences.Protected().SetString("save", document);
        ASSERT_TRUE(preferences.Flush());
    }

    // The temporary lets go of the folder at the end of the statement. Calling this while a test
    // still holds a Preferences on the folder would throw.
    std::string Saved() { return Preferences(folder.path).Protected().GetString("save"); }

    ScratchFolder folder;
};

TEST_F(Store, KeepsWhatWasFlushedAndNothingElse)
{
    const std::string binary("a\0\xFF", 3);
    {
        Preferences preferences(folder.path);
        // The same key is used in both sections with different types, to show that they do not
        // overwrite each other.
        preferences.Plain().SetInt("same", -7);
        preferences.Protected().SetString("same", binary);
        preferences.Protected().SetString("empty", "");
        preferences.Plain().SetFloat("share", 0.1f);
        preferences.Plain().SetString("gone", "soon");
        ASSERT_TRUE(preferences.Flush());
        preferences.Plain().Delete("gone");
        ASSERT_TRUE(preferences.Flush());
        // Destroying the object must not write this, as only Flush saves.
        preferences.Plain().SetString("unflushed", "lost");
    }
    Preferences preferences(folder.path);
    EXPECT_EQ(preferences.Plain().GetInt("same"), -7);
    EXPECT_EQ(preferences.Protected().GetString("same"), binary);
    EXPECT_EQ(preferences.Protected().GetInt("same", 5), 5);
    EXPECT_TRUE(preferences.Protected().HasKey("empty"));
    EXPECT_EQ(preferences.Plain().GetFloat("share"), 0.1f);
    EXPECT_FALSE(preferences.Plain().HasKey("gone"));
    EXPECT_FALSE(preferences.Plain().HasKey("unflushed"));
}

TEST_F(Store, HidesProtectedValuesInAPrivateFolder)
{
    // Opens the folder to everybody first, so the check below proves that an existing folder is
    // restricted too.
    fs::permissions(folder.path, fs::perms::all);
    Save("access-token");
    EXPECT_EQ(fs::status(folder.path).permissions(), fs::perms::owner_all);
    for (const auto& file : fs::directory_iterator(folder.path))
        EXPECT_EQ(folder.Read(file.path().filename()).find("access-token"), std::string::npos) << file;
}

TEST_F(Store, SetsADamagedFileAsideAndGoesOnFromTheOther)
{
    using Damage = std::string (*)(std::string);
    const Damage garbage = [](std::string bytes) { return std::string(bytes.size(), 'x'); };
    const Damage cut = [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); };
    const Damage tampered = [](std::string bytes) {
        bytes[bytes.size() - 4000] ^= 1; // inside the document, which SQLite does not check
        return bytes;
    };
    const std::pair<std::string, Damage> cases[] = {{"store.db", garbage}, {"store.db", cut}, {"store.db", tampered},
        {"last-good.db", garbage}, {"key", cut}, {"key-copy", garbage}, {"store.db", garbage}};

    std::map<std::string, int> asides;
    char filler = 'a';
    for (const auto& [file, damage] : cases) {
        // Each round has its own letter, so an older save cannot pass for the current one.
        const std::string document(20'000, filler++);
        Save(document);
        const std::string damaged = damage(folder.Read(file));
        folder.Write(file, damaged);
        // Comparing inside EXPECT_TRUE keeps a failure from printing 20,000 characters.
        EXPECT_TRUE(Saved() == document) << file;
        // Files set aside are numbered per name: the four rounds on store.db end in 1 to 4, and
        // none replaces an earlier one.
        EXPECT_TRUE(folder.Read(file + ".damaged-" + std::to_string(++asides[file])) == damaged) << file;
    }
}

TEST_F(Store, RecoversAnEmptiedOrMissingStore)
{
    Save("restaurant");
    // SQLite takes a file of zero length for a valid empty database, so this loss does not show up
    // as an error.
    folder.Write("store.db", "");
    EXPECT_EQ(Saved(), "restaurant");
    fs::remove(folder.path / "store.db");
    EXPECT_EQ(Saved(), "restaurant");
    // The store was removed above, so the next read succeeds only if opening the folder has
    // written it again.
    fs::remove(folder.path / "last-good.db");
    EXPECT_EQ(Saved(), "restaurant");
}

TEST_F(Store, StartsAfreshWithoutItsKeyButKeepsTheOldFiles)
{
    Save("restaurant");
    const std::string before = folder.Read("store.db");
    fs::remove(folder.path / "key");
    fs::remove(folder.path / "key-copy");
    EXPECT_EQ(Saved(), "");
    EXPECT_TRUE(folder.Read("store.db.damaged-1") == before);
}

TEST_F(Store, AKillInTheMiddleOfAFlushLeavesOneWholeSave)
{
    // The content follows from the number, so the parent can work out what belongs to whichever
    // save it finds. The size gives the kill time to land within a flush.
    const auto document = [](int number) { return std::string(300'000, static_cast<char>('a' + number % 26)); };
    int last = 0;
    for (int round = 0; round < 12; ++round) {
        int flushed[2];
        ASSERT_EQ(pipe(flushed), 0);
        const pid_t child = fork();
        if (child == 0) {
            Preferences preferences(folder.path);
            for (int number = last + 1;; ++number) {
                preferences.Plain().SetInt("number", number);
                preferences.Protected().SetString("save", document(number));
                // Reports each finished flush to the parent. Leaving with _exit keeps the child
                // from running the parent's test cleanup.
                if (!preferences.Flush() || write(flushed[1], "!", 1) != 1)
                    _exit(1);
            }
        }
        // With this end closed, the read below returns 0 if the child dies early, instead of
        // blocking.
        close(flushed[1]);
        char mark = 0;
        ASSERT_EQ(read(flushed[0], &mark, 1), 1);
        // The delay grows from 0 to 7,700 microseconds over the rounds, so the kill hits different
        // moments.
        usleep(static_cast<useconds_t>(round * 700));
        kill(child, SIGKILL);
        // The child must be gone before the folder can be opened again.
        waitpid(child, nullptr, 0);
        close(flushed[0]);

        Preferences preferences(folder.path);
        const int number = preferences.Plain().GetInt("number");
        // At least one flush was confirmed, starting from last + 1, so the number must have grown.
        // It becomes the starting point of the next round.
        EXPECT_GT(number, std::exchange(last, number));
        EXPECT_TRUE(preferences.Protected().GetString("save") == document(number));
    }
    EXPECT_FALSE(fs::exists(folder.path / "store.db.damaged-1"));
}

TEST_F(Store, AFullDiskIsReportedKeepsTheOldSaveAndIsTriedAgain)
{
    const std::string large(500'000, 'n');
    for (const bool getsRoomAgain : {false, true}) {
        Save("old");
        {
            // Held in an optional so that room can return while the same Preferences is still
            // open.
            std::optional<FullDisk> full(std::in_place);
            Preferences preferences(folder.path);
            preferences.Protected().SetString("save", large);
            EXPECT_FALSE(preferences.Flush());
            // The second attempt must fail as well: a failed change stays pending and is not taken
            // for saved.
            EXPECT_FALSE(preferences.Flush());
            full.reset();
            // The value is not set again, so this flush has to write what the failed ones kept.
            // Without it the old save remains, even though there is room again.
            if (getsRoomAgain)
                EXPECT_TRUE(preferences.Flush());
        }
        EXPECT_TRUE(Saved() == (getsRoomAgain ? large : "old"));
    }
}

TEST_F(Store, RefusesASecondGameAndAnUnusableFolder)
{
    {
        const Preferences first(folder.path);
        EXPECT_THROW(Preferences{folder.path}, StartError);
    }
    EXPECT_NO_THROW(Preferences{folder.path});

    // An ordinary file stands where a folder would be needed, so nothing can be created below it.
    folder.Write("file", "");
    EXPECT_THROW(Preferences{folder.path / "file" / "below"}, StartError);
}

} // namespace
} // namespace ct::platform
