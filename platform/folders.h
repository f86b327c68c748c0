// The folders the programs use, found the Linux way. Every folder ends with "/".
#pragma once

#include <string>

namespace plat {

// The folder of the running executable.
std::string FolderProgramu();

struct Foldery {
    std::string program;             // the executable's folder
    std::string dokumenty;           // the user's documents
    std::string wspolneDokumenty;    // documents shared by all users
    std::string daneLokalne;         // the user's application data
    std::string wspolneDane;         // application data shared by all users
    std::string programy;            // installed programs
    std::string tymczasowy;          // private folder for the silent copies of the data
};

// Looks the folders up in the environment (XDG base and user directories).
// A folder that does not exist, or has no counterpart here, is the program
// folder. The temporary folder is $XDG_STATE_HOME/velmora/ (by default
// ~/.local/state/velmora/); it is not created here.
Foldery ZnajdzFoldery();

}  // namespace plat
