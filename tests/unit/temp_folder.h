/*
 * Gives tests a scratch folder of their own and helpers that move whole files as bytes. TempFolder
 * creates a uniquely named folder at construction and deletes the whole tree at destruction, so
 * each instance owns its folder and copying is forbidden. Path() and operator/ build paths by
 * plain string joining, which works because the stored path keeps its trailing slash. ReadBytes
 * and WriteBytes handle a file's full contents in binary mode and throw std::runtime_error when
 * the file cannot be opened or written.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

// A fresh folder under the temp folder for one test, removed with everything
// in it when the test ends. Path() ends with '/'.
class TempFolder {
public:
    TempFolder()
    {
        const char* base = std::getenv("TMPDIR");
        // An unset or empty TMPDIR falls back to /tmp; mkdtemp replaces the six X characters in
        // place, so the pattern must be a writable buffer.
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/cw-test-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern + "/";
    }
    ~TempFolder()
    {
        // Errors are dropped so that the destructor never throws.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

    // The names in a subfolder ("" for the folder itself).
    std::set<std::string> Names(const std::string& sub = "") const
    {
        std::set<std::string> names;
        // The error_code-free directory_iterator throws if the subfolder does not exist.
        for (const auto& entry : std::filesystem::directory_iterator(path_ + sub))
            names.insert(entry.path().filename().string());
        return names;
    }

private:
    std::string path_;
};

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}
