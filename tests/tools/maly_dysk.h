// A small disk for one test: a memory file system of the given size mounted
// on a fresh private folder, so that a test can see what a write does when
// the disk runs out of room. Mounting needs the right to mount; without it
// Dostepny() is false and the test is skipped.
#pragma once

#include <string>

#include <sys/mount.h>

#include "folder_testowy.h"

class TMalyDysk {
public:
    explicit TMalyDysk(unsigned megabajty) {
        const std::string opcje = "size=" + std::to_string(megabajty) + "m,mode=0700";
        zamontowany_ = ::mount("tmpfs", folder_.Folder().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, opcje.c_str()) == 0;
    }
    ~TMalyDysk() {
        if (zamontowany_) ::umount2(folder_.Folder().c_str(), MNT_DETACH);
    }
    TMalyDysk(const TMalyDysk&) = delete;
    TMalyDysk& operator=(const TMalyDysk&) = delete;

    bool Dostepny() const { return zamontowany_; }
    // The disk's root folder, ending in "/".
    const std::string& Sciezka() const { return folder_.Sciezka(); }

private:
    TFolderTestowy folder_{"dysk"};
    bool zamontowany_ = false;
};
