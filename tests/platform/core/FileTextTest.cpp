/*
 * Checks that ReadFileText returns a regular file's bytes unchanged, and nothing at all when the
 * file is missing, larger than the limit or not a regular file. An empty file is a success with an
 * empty string, so it must be told apart from nullopt.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/FileText.h"

namespace cp {
namespace {

TEST(FileTextTest, ReadsEveryByteOrNothing) {
  const auto folder = std::filesystem::temp_directory_path() / "catpack_file_text_test";
  std::filesystem::create_directories(folder);
  // The length is given because a plain literal would end at the zero byte. With 22 bytes, the
  // limit of 21 below is one too few.
  const std::string bytes("line\r\nwith a \0 inside\n", 22);
  std::ofstream(folder / "some.bin", std::ios::binary) << bytes;
  std::ofstream(folder / "empty.txt");

  EXPECT_EQ(ReadFileText(folder / "some.bin"), bytes) << "no newline translation, no stop at a zero byte";
  EXPECT_EQ(ReadFileText(folder / "empty.txt"), std::string());
  EXPECT_EQ(ReadFileText(folder / "missing.txt"), std::nullopt);
  EXPECT_EQ(ReadFileText(folder / "some.bin", 21), std::nullopt) << "larger than allowed";
  std::filesystem::remove_all(folder);
}

// A FIFO in a file's place would block a plain open until some writer came: it is refused at once, as is
// a folder.
TEST(FileTextTest, RefusesAnythingButARegularFile) {
  const auto folder = std::filesystem::temp_directory_path() / "catpack_file_text_fifo_test";
  // A pipe left by an aborted run would make mkfifo fail.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "sub");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(ReadFileText(folder / "pipe"), std::nullopt);
  EXPECT_EQ(ReadFileText(folder / "sub"), std::nullopt);
  EXPECT_EQ(ReadFileText("/dev/zero"), std::nullopt);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace cp
