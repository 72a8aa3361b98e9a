#include "tests/support/temp_folder.h"

#include <unistd.h>

#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string name = (fs::temp_directory_path() / "drumash-test-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("no temporary folder");
    path_ = name;
}

// A test may have taken permissions away inside; they come back so that
// everything can go.
TempFolder::~TempFolder() {
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(path_, error); !error && entry != fs::end(entry);
         entry.increment(error))
        if (!entry->is_symlink(error))  // a link's target may lie outside, such as a device
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, error);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
}

WorkingFolder::WorkingFolder(const fs::path& folder) : home_(fs::current_path()) { fs::current_path(folder); }

WorkingFolder::~WorkingFolder() {
    std::error_code error;
    fs::current_path(home_, error);
}
