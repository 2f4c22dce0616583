#include <stdexcept>
#include <string>

#include "HeadlessSdl.h"
#include "Picture.h"
#include "app/PartPreview.h"
#include "gtest/gtest.h"

namespace cp {
namespace {

bool Ground(Rgba p) {  // the course's ground boxes, #474b57
  return p.r == 0x47 && p.g == 0x4b && p.b == 0x57;
}
bool Marker(Rgba p) {
  return p.r > 190 && p.g < 80 && p.b < 90;
}

// LevelPart_Easy_1 runs on ground from its start to its end marker at 45 units.
TEST(PartPreview, DrawsThePartsGroundUpToItsEndMarkerWithTheMarkerOverIt) {
  const auto file = test::TempFile(".png");
  catpack::PartPreview::SavePng("LevelPart_Easy_1", file);
  const Picture image = LoadPicture(file);
  ASSERT_EQ(image.width, 1920);
  ASSERT_EQ(image.height, 1080);
  int groundLeft = image.width, groundRight = -1, markerColumn = -1, markerHeight = 0;
  for (int x = 0; x < image.width; ++x) {
    int red = 0;
    for (int y = 0; y < image.height; ++y) {
      if (Ground(image.At(x, y)))
        groundLeft = std::min(groundLeft, x), groundRight = std::max(groundRight, x);
      red += Marker(image.At(x, y));
    }
    if (red > markerHeight) markerHeight = red, markerColumn = x;
  }
  EXPECT_GT(markerHeight, 900);  // a line across the whole picture
  EXPECT_NEAR(groundRight, markerColumn, 4);
  // The part fills the picture but for small margins.
  EXPECT_GT(groundLeft, 20);
  EXPECT_LT(groundLeft, 200);
  EXPECT_GT(markerColumn, 1720);
  EXPECT_LT(markerColumn, 1900);
  std::filesystem::remove(file);
}

TEST(PartPreview, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
  try {
    catpack::PartPreview::SavePng("LevelPart_Easy_1", "/nonexistent-folder/part.png");
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()).find("/nonexistent-folder/part.png: cannot be written"), 0u)
        << error.what();
  }
}

}  // namespace
}  // namespace cp
