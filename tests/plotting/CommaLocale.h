#pragma once

#include <locale>
#include <string>

// A locale like the German or Russian one for numbers: a comma as the decimal
// point and thousands grouped with full stops. Installed as the global locale
// for the life of the object.
class CommaLocale {
public:
    CommaLocale()
        : previous(std::locale::global(std::locale(std::locale::classic(), new CommaPunct)))
    {
    }
    ~CommaLocale() { std::locale::global(previous); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

private:
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale previous;
};
