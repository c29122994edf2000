// Fonts need a QGuiApplication; the tests run it on the offscreen platform.
#include <gtest/gtest.h>

#include <memory>

#include <QGuiApplication>

namespace {
class TQtUmgebung : public ::testing::Environment {
  public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        anwendung_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { anwendung_.reset(); }

  private:
    int argc_ = 1;
    char name_[32] = "test_platform_qt";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> anwendung_;
};

const auto* const Umgebung = ::testing::AddGlobalTestEnvironment(new TQtUmgebung);
} // namespace
