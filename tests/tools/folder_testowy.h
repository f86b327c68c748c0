// A fresh private folder for one test: made in the temporary folder ($TMPDIR,
// else /tmp; mode 0700, a name no other run guesses) when the object is
// made, removed with everything in it when the object goes. Every test that
// writes files takes its folder here.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

class TFolderTestowy {
public:
    // The folder's name is "velmora-<nazwa>-" and six random characters.
    explicit TFolderTestowy(std::string_view nazwa) {
        std::string wzor = (std::filesystem::temp_directory_path() / ("velmora-" + std::string(nazwa) + "-XXXXXX")).string();
        if (!::mkdtemp(wzor.data())) throw std::runtime_error("mkdtemp: " + wzor);
        sciezka_ = wzor + "/";
    }
    ~TFolderTestowy() {
        std::error_code blad;
        std::filesystem::remove_all(sciezka_, blad);
    }
    TFolderTestowy(const TFolderTestowy&) = delete;
    TFolderTestowy& operator=(const TFolderTestowy&) = delete;

    // The folder's path, ending in "/".
    const std::string& Sciezka() const { return sciezka_; }
    // The same without the closing "/".
    std::string Folder() const { return sciezka_.substr(0, sciezka_.size() - 1); }

private:
    std::string sciezka_;
};
