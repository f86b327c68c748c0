// The numbered error of the library program: constructing it reports the
// error (the error window shows its message), and the loaders throw it to
// abandon a read.
#pragma once

#include <functional>
#include <string>

class EQuendraError {
public:
    // Reports the error with that code to the installed reporter.
    explicit EQuendraError(int kod);
    int Kod() const { return kod_; }

private:
    int kod_;
};

// The message of a code (with its leading blank), "" for a code not in the table.
std::string KomunikatBledu(int kod);
// The help context of a code: 1000 + 10 x code.
int KontekstPomocyBledu(int kod);

// Who shows the errors: the error window installs itself here. Without a
// reporter an error is only counted by its object.
using TZglaszanieBledu = std::function<void(int kod)>;
void UstawZglaszanieBledu(TZglaszanieBledu zglaszanie);
