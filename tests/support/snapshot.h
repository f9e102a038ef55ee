#pragma once

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace ferlo::testing {

// A scale of the screen in percent ("125").
inline std::string scalePercent(double scale) { return std::to_string(std::lround(scale * 100)); }

// `name`, with the scale in percent when the screen is scaled, so that the
// runs on scaled screens keep their pictures apart.
inline std::string nameAtScale(const std::string& name, double scale) {
    return scale == 1 ? name : name + "_" + scalePercent(scale);
}

// `words` made a part of a file name: letters, digits, '.' and '-' are
// kept, each run of other characters becomes one '_' (none at the end).
inline std::string fileNamePart(const std::string& words) {
    std::string part;
    for (const char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-') {
            part += c;
        } else if (!part.empty() && part.back() != '_') {
            part += '_';
        }
    }
    if (!part.empty() && part.back() == '_') part.pop_back();
    return part;
}

// Saves `image` as <build>/output/<name>.png, for a reviewer to look at.
inline std::filesystem::path saveOutputPng(const QImage& image, const std::string& name) {
    const std::filesystem::path output = std::filesystem::path(FERLO_OUTPUT_DIR) / (name + ".png");
    std::filesystem::create_directories(output.parent_path());
    EXPECT_TRUE(image.save(QString::fromStdString(output.string()), "PNG")) << output;
    return output;
}

// Saves `image` as <build>/output/<name>.png and compares it with the
// reference tests/snapshots/<name>.png: at most `tolerance` pixels may differ.
// With FERLO_UPDATE_SNAPSHOTS=1 in the environment the reference is written
// instead (for a deliberate change of a drawing; look at it before committing).
inline void expectMatchesSnapshot(const QImage& image, const std::string& name, int tolerance = 0) {
    const std::filesystem::path output = saveOutputPng(image, name);
    const std::filesystem::path reference = std::filesystem::path(FERLO_SNAPSHOT_DIR) / (name + ".png");

    const char* update = std::getenv("FERLO_UPDATE_SNAPSHOTS");
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(image.save(QString::fromStdString(reference.string()), "PNG")) << reference;
        return;
    }
    QImage expected(QString::fromStdString(reference.string()));
    ASSERT_FALSE(expected.isNull()) << "no reference " << reference << "; the drawing is in " << output;
    const QImage actual = image.convertToFormat(QImage::Format_RGB32);
    expected = expected.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(actual.size(), expected.size()) << name;
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) differing += actual.pixel(x, y) != expected.pixel(x, y);
    }
    EXPECT_LE(differing, tolerance) << name << ": " << differing << " pixels differ; see " << output;
}

}  // namespace ferlo::testing
