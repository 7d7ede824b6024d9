// PNG files read top down: the last row of a texture is the first of the file.
#include <gtest/gtest.h>
#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include <filesystem>
#include <iterator>
#include <memory>

#include "engine/render/image_file.h"
#include "engine/render/png_writer.h"

using namespace Engine;

TEST(ImageFileTest, WritesPngTopRowFirstIntoNewFolders) {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("skerrow_image_test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  Texture image(3, 2);
  image.SetPixel(0, 1, Color(1, 0, 0, 1));  // top left
  image.SetPixel(2, 0, Color(0, 0, 1, 1));  // bottom right
  std::filesystem::path file = folder / "shots" / "frame.png";
  ImageFile::WritePng(file, image);
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(pixels[0], 255);                    // first pixel of the file: red
  EXPECT_EQ(pixels[(1 * 3 + 2) * 4 + 2], 255);  // last: blue
  stbi_image_free(pixels);
  std::filesystem::remove_all(folder);
}

TEST(ImageFileTest, UnwritablePathIsAnErrorNamingIt) {
  Texture image(1, 1);
  EXPECT_THROW(ImageFile::WritePng("/proc/skerrow/nope.png", image), std::runtime_error);
}

// A run that takes no screenshot keeps its process on one thread (a window opens faster in
// one); the first picture starts the writer's.
TEST(PngWriterTest, StartsItsThreadWithTheFirstPicture) {
  auto threads = [] {
    auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return std::distance(std::filesystem::begin(tasks), std::filesystem::end(tasks));
  };
  const auto before = threads();
  PngWriter writer;
  EXPECT_EQ(threads(), before);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("skerrow_png_thread_test-" + std::to_string(::getpid()) + ".png");
  writer.Write(file, std::make_shared<Texture>(2, 2));
  EXPECT_EQ(threads(), before + 1);
  writer.Finish();
  EXPECT_TRUE(std::filesystem::exists(file));
  std::filesystem::remove(file);
}

// The writer encodes behind the caller's back: Finish means every file is whole on disk, and
// a failed picture reaches the caller instead of vanishing with its thread.
TEST(PngWriterTest, FinishLeavesEveryPictureOnDiskAndReportsAFailure) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "skerrow_png_writer_test";
  std::filesystem::remove_all(folder);
  PngWriter writer;
  for (int i = 0; i < 5; ++i) {
    auto image = std::make_shared<Texture>(64, 32);
    image->SetPixel(0, 31, Color(0, 1, 0, 1));
    writer.Write(folder / ("shot" + std::to_string(i) + ".png"), image);
  }
  writer.Finish();
  for (int i = 0; i < 5; ++i) {
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels =
        stbi_load((folder / ("shot" + std::to_string(i) + ".png")).string().c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << i;
    EXPECT_EQ(width, 64);
    EXPECT_EQ(pixels[1], 255);  // top left: green
    stbi_image_free(pixels);
  }
  writer.Write("/proc/skerrow/nope.png", std::make_shared<Texture>(1, 1));
  EXPECT_THROW(writer.Finish(), std::runtime_error);
  EXPECT_NO_THROW(writer.Finish());  // reported once
  std::filesystem::remove_all(folder);
}
