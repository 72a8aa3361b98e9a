#pragma once
// Asset tests run on the headless kit in a fresh, empty working folder.
#include <gtest/gtest.h>

#include <memory>

#include "asset_files.h"
#include "platform/headless.h"
#include "platform/kit.h"

class HeadlessInEmptyFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<TempWorkingFolder>();
        KitUseHeadless();
        ASSERT_EQ(KitInit(), 0);
        KitTakeRecordedCalls();
    }
    void TearDown() override {
        KitEnd();
        folder.reset();
    }
    // A second empty folder in place of the first, for one case of a table.
    void FreshFolder() {
        folder.reset();
        folder = std::make_unique<TempWorkingFolder>();
    }

    std::unique_ptr<TempWorkingFolder> folder;
};
