/*
 * Gives each test a temporary folder named by a prefix and the process id, made in SetUp and
 * deleted with its contents in TearDown; Pfad joins a file name onto it.
 */
#pragma once
// A fixture with a fresh temporary folder per test, removed afterwards.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

class TestordnerTest : public ::testing::Test {
  protected:
    explicit TestordnerTest(const std::string& praefix = "velmor-cli-") : praefix_(praefix) {}
    void SetUp() override {
        ordner = std::filesystem::temp_directory_path() / (praefix_ + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner);
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }
    std::string Pfad(const std::string& name) const { return (ordner / name).string(); }
    std::filesystem::path ordner;

  private:
    std::string praefix_;
};
