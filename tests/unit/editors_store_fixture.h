#pragma once

#include "store/atomic_file.h"
#include "store/data_files.h"
#include "store/item_store.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <memory>

// A store over a fresh data folder that counts its file writes, and a second
// store that reads back what the first one wrote.
class EditorStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(PrepareDataFiles(folder.Path()).Failed());
        ItemFileOps ops;
        ops.Write = [this](const std::string& path, const ByteProducer& produce) {
            ++writes;
            return WriteFileAtomically(path, produce);
        };
        store = std::make_unique<ItemStore>(folder.Path(), ops);
        ASSERT_TRUE(store->LoadAll().empty());
    }

    ItemStore Reloaded() const
    {
        ItemStore again(folder.Path());
        EXPECT_TRUE(again.LoadAll().empty());
        return again;
    }

    TempFolder folder;
    std::unique_ptr<ItemStore> store;
    int writes = 0;
};
