#pragma once
// A fresh folder per test for the files a command line reads and writes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

class TCliOrdner : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        ordner = std::filesystem::temp_directory_path() /
                 ("velmor-cli-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner);
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }
    std::string Pfad(const std::string& name) const { return (ordner / name).string(); }
    std::filesystem::path ordner;
};
