// The picture of a shifted-tolerance zone when the picture file is no bitmap. In a binary of its
// own: the image directory added here stays searched for the rest of the process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "QORDAKLightModelBuilder.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "visualization/QORGetImagePathName.h"

namespace {

TEST(QORBuilderPictureTest, APictureThatCannotBeLoadedWritesNoBytes) {
  QORRegisterFullModelExtractionComponents(true);
  const std::filesystem::path directory = std::filesystem::path(QOR_TEST_BINARY_DIR) / "damaged-images";
  std::filesystem::create_directories(directory);
  {
    // "BM" and a file size larger than the file: a damaged bitmap.
    std::ofstream damaged(directory / "F_ASME_UnequallyDisposedToleranceZone.bmp", std::ios::binary);
    damaged << "BM\xff\xff\xff\x7f";
  }
  QORAddImageDirectory(directory.string());

  auto set = QORMake<QORFullAnnotationSet>();
  QORFullAnnotation* zone = set->CreateAnnotation({IID_QORIDAKShiftedProfileTolerance});
  zone->SetAnnotationStandard(0, 0);
  _SEQUENCE_octet thumbnail{{7}};
  QORDAKLightModelBuilder builder;
  EXPECT_EQ(builder.ExtractShiftTolZoneThumbnail(zone, thumbnail), E_UNEXPECTED);
  EXPECT_EQ(thumbnail.bytes, (std::vector<std::uint8_t>{7}));

  // The ISO picture is still found where it is shipped.
  zone->SetAnnotationStandard(1, 5);
  EXPECT_EQ(builder.ExtractShiftTolZoneThumbnail(zone, thumbnail), S_OK);
  ASSERT_GT(thumbnail.bytes.size(), 2U);
  EXPECT_EQ(thumbnail.bytes[0], 'B');
  EXPECT_EQ(thumbnail.bytes[1], 'M');
}

}  // namespace
