/*
 * Checks file access against real entries in a temporary folder. The fixture keeps one file object
 * and one path that names nothing until a test writes it. It also captures the log, since some
 * failures are reported there as well as by an exception or a return value.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "zarvo/base/io/file/File.h"

namespace zarvo::base::io::file {
namespace {

namespace fs = std::filesystem;
using container::ByteArray;

auto fails(const std::string& message) {
    return testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message));
}

class Files : public testing::Test {
protected:
    void openToRead(const std::string& name) { file.open(name, FileMode::Binary, true, false); }
    void openToWrite(const std::string& name, bool truncate) {
        file.open(name, FileMode::Binary, false, truncate);
    }

    test::TempFolder folder;
    test::LogCapture log;
    const std::string path = folder.path("data");
    // Last member, so a file that a test leaves open is destroyed before its folder.
    File file;
};

TEST_F(Files, WritingCreatesOverwritesOrTruncates) {
    // Each step starts from the file that the one before left. Writing "abcd" over ten digits
    // without truncating replaces the first four and keeps "456789".
    const struct {
        bool truncate;
        std::uint32_t lengthWhenOpened;
        const char *data, *content;
    } steps[] = {
        {false, 0, "0123456789", "0123456789"},
        {false, 10, "abcd", "abcd456789"},
        {true, 0, "xy", "xy"},
    };
    for (const auto& step : steps) {
        openToWrite(path, step.truncate);
        EXPECT_EQ(file.getLength(), step.lengthWhenOpened);
        file.write(*ByteArray::CopyOf(step.data));
        file.close();
        EXPECT_TRUE(file.isOK());
        EXPECT_EQ(File::ReadAll(path)->text(), step.content);
    }
}

TEST_F(Files, MisuseThrows) {
    ByteArray small(3);
    EXPECT_THAT([&] { file.close(); }, fails("need to open a file before close"));
    EXPECT_THAT([&] { file.read(&small); }, fails("need to open a file before read"));
    EXPECT_THAT([&] { file.write(small); }, fails("need to open a file before write"));
    EXPECT_THAT([&] { openToRead(path); }, fails("Can't open a file: " + path));
    EXPECT_THAT([&] { openToRead(folder.path()); }, fails("Can't open a file: " + folder.path()));

    // The file stays open from here on, so the remaining checks fail for other reasons than a
    // missing open().
    openToRead(folder.write("data", "four"));
    EXPECT_THAT([&] { openToRead("%s%n"); }, fails("Already opened: %s%n"));
    EXPECT_TRUE(log.contains("Already opened: %s%n"));
    EXPECT_THAT([&] { file.read(&small); }, fails("bytes'length is too short."));
    // The 3 given to the constructor is room, not length; nothing has been put in, so there is
    // nothing to write.
    EXPECT_THAT([&] { file.write(small); }, fails("write data length is zero"));
}

TEST_F(Files, MapsWholeFilesAndThrowsForWhatIsNoFile) {
    EXPECT_EQ(File::MapAll(folder.write("data", "0123456789"))->text(), "0123456789");
    // The system refuses a mapping of length zero, yet an empty file has to come out as empty
    // bytes.
    EXPECT_EQ(File::MapAll(folder.write("empty", ""))->getLength(), 0u);
    EXPECT_THAT([&] { (void)File::MapAll(folder.path("missing")); },
                fails("cannot open " + folder.path("missing")));
    // A directory can be opened but not mapped, hence the other message.
    EXPECT_THAT([&] { (void)File::MapAll(folder.path()); }, fails("cannot map " + folder.path()));
}

TEST_F(Files, MappedBytesOutliveTheirFile) {
    const auto bytes = File::MapAll(folder.write("data", "kept"));
    fs::remove(path);
    EXPECT_EQ(bytes->text(), "kept");
}

TEST_F(Files, ShortReadThrows) {
    openToRead(folder.write("data", "0123456789"));
    // The length was taken at opening, so the read asks for 10 bytes and finds 4.
    fs::resize_file(path, 4);
    ByteArray content(file.getLength());
    EXPECT_THROW(file.read(&content), std::runtime_error);
    EXPECT_EQ(content.getLength(), 0u);
}

TEST_F(Files, FullDiskIsNoticed) {
    // Linux's device that is always full stands in for a full disk.
    ASSERT_TRUE(fs::is_character_file("/dev/full"));
    openToWrite("/dev/full", false);
    file.write(*ByteArray::CopyOf("x"));
    // write() does not throw for this; the failure shows in isOK(), here even before close().
    EXPECT_FALSE(file.isOK());
    EXPECT_FALSE(File::CopyFile(folder.write("data", "x"), "/dev/full"));
}

TEST_F(Files, CopiesAndDeletes) {
    const std::string content(2500, 'c');
    EXPECT_FALSE(File::CopyFile(path, folder.path("copy")));
    EXPECT_TRUE(File::CopyFile(folder.write("data", content), folder.path("copy")));
    EXPECT_EQ(folder.read("copy"), content);

    EXPECT_TRUE(File::DeleteFile(path));
    EXPECT_FALSE(File::IsExist(path));
    // What is already gone counts as deleted.
    EXPECT_TRUE(File::DeleteFile(path));
    EXPECT_FALSE(File::DeleteFile(folder.path()));
}

TEST_F(Files, CreatesMissingParentsOnlyWhenRecursive) {
    EXPECT_FALSE(File::CreateDirectory(folder.path("a/b/c"), false));
    EXPECT_TRUE(File::CreateDirectory(folder.path("a/b/c"), true));
    EXPECT_TRUE(File::CreateDirectory(folder.path("a/b/c/"), true));
    EXPECT_TRUE(fs::is_directory(folder.path("a/b/c")));

    // A regular file stands where a parent folder is needed.
    EXPECT_FALSE(File::CreateDirectory(folder.write("data", "x") + "/a", true));
    EXPECT_TRUE(log.contains("cannot create directory : " + path + "/"));
    EXPECT_FALSE(File::CreateDirectory(path, true));
}

TEST_F(Files, ClearingSparesHiddenEntriesAndLinkTargets) {
    const std::string hidden = folder.write("cache/.keep", "x");
    const std::string outside = folder.write("documents/letter", "x");
    folder.write("cache/x/y/tile", "x");
    // Clearing has to remove the link itself; going through it would delete the letter.
    fs::create_directory_symlink(folder.path("documents"), folder.path("cache/x/link"));

    EXPECT_EQ(File::ClearDirectory(folder.path("cache")), 0);
    EXPECT_FALSE(File::IsExist(folder.path("cache/x")));
    EXPECT_TRUE(File::IsExist(outside));

    // The hidden file was spared, so the folder is not empty and cannot be removed yet.
    EXPECT_NE(File::RemoveDirectory(folder.path("cache")), 0);
    EXPECT_TRUE(fs::remove(hidden));
    EXPECT_EQ(File::RemoveDirectory(folder.path("cache/")), 0);
    EXPECT_FALSE(File::IsExist(folder.path("cache")));
    EXPECT_EQ(File::RemoveDirectory(folder.path("cache")), 0);
}

}  // namespace
}  // namespace zarvo::base::io::file
