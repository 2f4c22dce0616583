/*
 * Checks that a device id is created once per directory, stored in a file and read back unchanged,
 * and that an unusable stored id is replaced. Each id comes from LoadOrCreate, and a second call
 * on the same directory shows what was stored.
 */
#include <gtest/gtest.h>

#include "platform/storage/DeviceId.h"
#include "platform/storage/StorageTestSupport.h"

namespace cp {
namespace {

TEST(DeviceIdTest, MadeOnceAndKept) {
  test::TempDir dir;
  test::ErrorLog errors;
  std::string id = DeviceId::LoadOrCreate(dir.path);
  EXPECT_TRUE(DeviceId::IsValid(id)) << id;
  EXPECT_EQ(DeviceId::LoadOrCreate(dir.path), id);
  EXPECT_EQ(test::ReadText(dir.path / DeviceId::kFileName), id + "\n");

  test::TempDir otherInstall;
  EXPECT_NE(DeviceId::LoadOrCreate(otherInstall.path), id);
  EXPECT_TRUE(errors.lines.empty());
}

TEST(DeviceIdTest, CorruptIdIsReplacedAndLogged) {
  // The last two fail narrowly: one has the right length of 32 but upper-case digits, the other is
  // 34 characters long.
  for (std::string bad :
       {"", "short", "0123456789ABCDEF0123456789abcdef", "0123456789abcdef0123456789abcdef00"}) {
    test::TempDir dir;
    test::ErrorLog errors;
    test::WriteText(dir.path / DeviceId::kFileName, bad);
    std::string id = DeviceId::LoadOrCreate(dir.path);
    EXPECT_TRUE(DeviceId::IsValid(id)) << bad;
    EXPECT_EQ(DeviceId::LoadOrCreate(dir.path), id) << bad;
    // Counted after both loads, so a single line also shows that the second load accepted the
    // replacement without complaint.
    ASSERT_EQ(errors.lines.size(), 1u) << bad;
    EXPECT_NE(errors.lines[0].find(DeviceId::kFileName), std::string::npos);
  }
}

}  // namespace
}  // namespace cp
