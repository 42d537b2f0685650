// The Debian package as dpkg-deb and desktop-file-validate see it: the files
// it installs with their modes and links, the icons' sizes, the control
// fields and the menu entry.
#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <unistd.h>

// The package made from this build tree (defined by the build).
extern const char packageFile[];

namespace {

namespace fs = std::filesystem;
using e2e::readFile;
using e2e::run;

const std::string package = packageFile;

// A test name made of the letters and digits of `text`.
std::string testName(const std::string& text)
{
    std::string name;
    for (const char c : text)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// One line of `dpkg-deb -c`: mode, owner, path and, for a link, its target.
struct Entry {
    std::string mode, owner, target;
};

std::map<std::string, Entry> contents()
{
    std::map<std::string, Entry> entries;
    std::istringstream listing(run("dpkg-deb -c '" + package + "'"));
    for (std::string line; std::getline(listing, line);) {
        std::istringstream fields(line);
        Entry entry;
        std::string size, date, time, path, arrow;
        fields >> entry.mode >> entry.owner >> size >> date >> time >> path >> arrow >> entry.target;
        entries[path] = entry;
    }
    return entries;
}

// The entry of `path` in the package, or nothing when it has none.
std::optional<Entry> entryOf(const std::string& path)
{
    const auto entries = contents();
    const auto entry = entries.find(path);
    if (entry == entries.end())
        return std::nullopt;
    return entry->second;
}

std::string controlField(const std::string& field)
{
    std::string value = run("dpkg-deb -f '" + package + "' " + field);
    while (!value.empty() && value.back() == '\n')
        value.pop_back();
    return value;
}

// The package unpacked once for the tests that read its files.
class UnpackedPackage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        root = fs::temp_directory_path() / ("molbox-package-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        run("dpkg-deb -x '" + package + "' '" + root.string() + "'");
    }
    static void TearDownTestSuite() { fs::remove_all(root); }

    static fs::path root;
};
fs::path UnpackedPackage::root;

TEST(Package, IsMadeWithTheProjectVersion)
{
    ASSERT_TRUE(fs::exists(package)) << package;
    EXPECT_EQ(controlField("Package"), "molbox");
    EXPECT_EQ(controlField("Version"), MOLBOX_VERSION);
    EXPECT_EQ(controlField("Architecture"), MOLBOX_ARCHITECTURE);
}

// The Depends line names each of these (as one alternative group where it has
// a '|'): the libraries the programs link, the image plugin that reads the
// SVG logo, gnuplot and the font that the run-time folder links to.
class Depends : public ::testing::TestWithParam<const char*> {};

TEST_P(Depends, NamesThePackage)
{
    std::vector<std::string> groups;
    std::istringstream line(controlField("Depends"));
    for (std::string group; std::getline(line, group, ',');) {
        group.erase(0, group.find_first_not_of(' '));
        groups.push_back(group.substr(0, group.find(" (")));
    }
    EXPECT_NE(std::find(groups.begin(), groups.end(), GetParam()), groups.end())
        << "Depends: " << controlField("Depends");
}

INSTANTIATE_TEST_SUITE_P(Package, Depends,
                         ::testing::Values("libc6", "libqt6widgets6", "libqt6svg6",
                                           "libsfml-graphics2.5", "gnuplot-nox | gnuplot",
                                           "fonts-liberation"),
                         [](const auto& info) { return testName(info.param); });

struct Installed {
    const char* path;
    const char* mode;
};

// Names the case in test listings and failures.
void PrintTo(const Installed& c, std::ostream* out) { *out << c.path; }

class InstalledFile : public ::testing::TestWithParam<Installed> {};

TEST_P(InstalledFile, IsInThePackageWithItsMode)
{
    const std::optional<Entry> entry = entryOf(GetParam().path);
    ASSERT_TRUE(entry) << GetParam().path;
    EXPECT_EQ(entry->mode, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(
    Package, InstalledFile,
    ::testing::Values(
        Installed{"./usr/bin/molbox", "-rwxr-xr-x"},
        Installed{"./usr/lib/molbox/Molbox", "-rwxr-xr-x"},
        Installed{"./usr/lib/molbox/Service/Molsim_project", "-rwxr-xr-x"},
        Installed{"./usr/lib/molbox/tesk_logo.svg", "-rw-r--r--"},
        Installed{"./usr/lib/molbox/phys_logo.gif", "-rw-r--r--"},
        Installed{"./usr/lib/molbox/About.jpg", "-rw-r--r--"},
        Installed{"./usr/lib/molbox/About_en.jpg", "-rw-r--r--"},
        Installed{"./usr/lib/molbox/theory_full.png", "-rw-r--r--"},
        Installed{"./usr/lib/molbox/theory_full_en.png", "-rw-r--r--"},
        Installed{"./usr/lib/molbox/src/animation_part/plots/blank_img.png", "-rw-r--r--"},
        Installed{"./usr/share/applications/molbox.desktop", "-rw-r--r--"},
        Installed{"./usr/share/icons/hicolor/scalable/apps/molbox.svg", "-rw-r--r--"},
        Installed{"./usr/share/icons/hicolor/48x48/apps/molbox.png", "-rw-r--r--"},
        Installed{"./usr/share/icons/hicolor/64x64/apps/molbox.png", "-rw-r--r--"},
        Installed{"./usr/share/icons/hicolor/128x128/apps/molbox.png", "-rw-r--r--"},
        Installed{"./usr/share/doc/molbox/copyright", "-rw-r--r--"},
        Installed{"./usr/share/doc/molbox/changelog.gz", "-rw-r--r--"},
        Installed{"./usr/share/man/man1/molbox.1.gz", "-rw-r--r--"}),
    [](const auto& info) { return testName(info.param.path); });

// The font and gnuplot are the system's: relative links (Debian's rule for
// links within /usr) that lead to the files of the packages depended on.
struct Link {
    const char* path;
    const char* leadsTo;
};

// Names the case in test listings and failures.
void PrintTo(const Link& c, std::ostream* out) { *out << c.path; }

class SystemLink : public ::testing::TestWithParam<Link> {};

TEST_P(SystemLink, LeadsToTheSystemsFile)
{
    const std::optional<Entry> entry = entryOf(GetParam().path);
    ASSERT_TRUE(entry) << GetParam().path;
    EXPECT_EQ(entry->mode.front(), 'l');
    const fs::path target = entry->target;
    EXPECT_TRUE(target.is_relative()) << target;
    const fs::path installed = fs::path(GetParam().path).relative_path().lexically_normal();
    const fs::path resolved = ("/" / installed.parent_path() / target).lexically_normal();
    EXPECT_EQ(resolved, fs::path(GetParam().leadsTo));
    EXPECT_TRUE(fs::exists(resolved)) << resolved << " is not installed on this machine";
}

INSTANTIATE_TEST_SUITE_P(
    Package, SystemLink,
    ::testing::Values(Link{"./usr/lib/molbox/src/animation_part/arial.ttf",
                           "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
                      Link{"./usr/lib/molbox/src/animation_part/gnuplot/bin/gnuplot",
                           "/usr/bin/gnuplot"}),
    [](const auto& info) { return testName(info.param.path); });

// Everything lies under /usr, belongs to root and can be changed by root alone.
TEST(Package, InstallsUnderUsrOnlyFilesOfRoot)
{
    const auto entries = contents();
    ASSERT_FALSE(entries.empty());
    for (const auto& [path, entry] : entries) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(path == "./" || path.rfind("./usr/", 0) == 0);
        EXPECT_EQ(entry.owner, "root/root");
        if (entry.mode.front() != 'l') {
            EXPECT_EQ(entry.mode[5], '-') << "group may write";
            EXPECT_EQ(entry.mode[8], '-') << "others may write";
        }
    }
}

// The width and height in the header of a PNG file.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& bytes)
{
    const auto big = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = (value << 8) | static_cast<unsigned char>(bytes.at(i));
        return value;
    };
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    return {big(16), big(20)};
}

class IconSize : public UnpackedPackage, public ::testing::WithParamInterface<unsigned> {};

TEST_P(IconSize, PictureHasThatSize)
{
    const unsigned size = GetParam();
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const auto [width, height] =
        pngSize(readFile(root / "usr/share/icons/hicolor" / name / "apps/molbox.png"));
    EXPECT_EQ(width, size);
    EXPECT_EQ(height, size);
}

INSTANTIATE_TEST_SUITE_P(Package, IconSize, ::testing::Values(48u, 64u, 128u));

using DesktopEntry = UnpackedPackage;

TEST_F(DesktopEntry, PassesDesktopFileValidate)
{
    const fs::path entry = root / "usr/share/applications/molbox.desktop";
    ASSERT_TRUE(fs::exists(entry));
    const std::string report = run("desktop-file-validate '" + entry.string() + "' 2>&1; echo status $?");
    EXPECT_NE(report.find("status 0"), std::string::npos) << report;
    EXPECT_EQ(report.find("error:"), std::string::npos) << report;
    EXPECT_EQ(report.find("warning:"), std::string::npos) << report;
}

TEST_F(DesktopEntry, StartsTheStarterWithTheIconInTheMenuOfScience)
{
    std::map<std::string, std::string> keys;
    for (const std::string& line : e2e::readLines(root / "usr/share/applications/molbox.desktop")) {
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    EXPECT_EQ(keys["Name"], "Molbox");
    EXPECT_EQ(keys["Name[ru]"], "Molbox");
    EXPECT_FALSE(keys["Comment"].empty());
    EXPECT_FALSE(keys["Comment[ru]"].empty());
    EXPECT_EQ(keys["Categories"], "Education;Science;Physics;");
    EXPECT_EQ(keys["Terminal"], "false");
    EXPECT_EQ(keys["Exec"], "molbox");
    EXPECT_TRUE(fs::exists(root / "usr/bin" / keys["Exec"]));
    EXPECT_TRUE(fs::exists(root / "usr/share/icons/hicolor/scalable/apps" / (keys["Icon"] + ".svg")))
        << "Icon=" << keys["Icon"];
}

TEST_F(UnpackedPackage, CopyrightIsMachineReadableAndNamesTheFontsLicence)
{
    const std::string copyright = readFile(root / "usr/share/doc/molbox/copyright");
    EXPECT_EQ(copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0), 0u);
    EXPECT_NE(copyright.find("Files: usr/lib/molbox/src/animation_part/arial.ttf\n"), std::string::npos);
    EXPECT_NE(copyright.find("License: GPL-2 with font exception\n"), std::string::npos);
    EXPECT_NE(copyright.find("Files: *\nCopyright: 2026 The Molbox developers\nLicense: GPL-3+\n"), std::string::npos)
        << "Molbox itself: GPL, version 3 or later";
}

}  // namespace
