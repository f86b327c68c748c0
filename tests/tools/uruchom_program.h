// A program that a test starts beside itself (an X server, a window manager,
// a compositor, one of the suite's programs) and that ends with the test.
#pragma once

#include <csignal>
#include <string>
#include <vector>

#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

extern char** environ;

// Starts a program with the arguments and this process's environment, with
// the changes: "NAME=value" sets a variable, "NAME" removes it. Its standard
// output goes to wyjscie and its standard error to bledy, each where it is
// not -1 (else to this process's). The program gets the signal koniec when
// this process ends, so that a test that crashes leaves nothing running.
// -1 when it could not start.
inline pid_t UruchomProgram(const std::vector<std::string>& argumenty, const std::vector<std::string>& zmiany = {},
                            int wyjscie = -1, int bledy = -1, int koniec = SIGTERM) {
    std::vector<std::string> srodowisko;
    for (char** z = environ; *z; ++z) srodowisko.emplace_back(*z);
    for (const std::string& zmiana : zmiany) {
        const std::string nazwa = zmiana.substr(0, zmiana.find('=')) + "=";
        std::erase_if(srodowisko, [&](const std::string& z) { return z.compare(0, nazwa.size(), nazwa) == 0; });
        if (zmiana.find('=') != std::string::npos) srodowisko.push_back(zmiana);
    }
    std::vector<std::string> a = argumenty;
    std::vector<char*> argv, envp;
    for (std::string& s : a) argv.push_back(s.data());
    for (std::string& s : srodowisko) envp.push_back(s.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    // Everything is ready before the fork: the child only asks for the
    // signal at this process's end, sets its outputs and runs the program.
    const pid_t rodzic = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::prctl(PR_SET_PDEATHSIG, koniec);
    if (::getppid() != rodzic) ::_exit(127);
    if (wyjscie >= 0) ::dup2(wyjscie, 1);
    if (bledy >= 0) ::dup2(bledy, 2);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
}
