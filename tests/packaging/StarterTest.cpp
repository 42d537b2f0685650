// The starter /usr/bin/molbox, run from the package unpacked into a temporary
// root as a user who may not write there (as root, the test starts it as an
// unprivileged account; otherwise the unpacked tree is made read-only): it
// prepares the user's working folder, repairs it, starts the launcher in it,
// and a demonstration started there writes its files there and nowhere else.
#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

// The package made from this build tree (defined by the build).
extern const char packageFile[];

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::Process;
using e2e::readFile;
using e2e::readLines;
using e2e::run;
using e2e::waitUntil;

const auto startTimeout = 30s;
const auto demonstrationTimeout = 60s;

// What the programs write in the working folder.
const fs::path countStatistics = "src/animation_part/statistics.dat";
const fs::path signalStatistics = "src/animation_part/statistics_mode2.dat";
const fs::path plotImage = "src/animation_part/plots/gnuplot.png";
const fs::path blankImage = "src/animation_part/plots/blank_img.png";

// Every entry of a tree, with what a write would change: kind, size, mode and time.
std::map<fs::path, std::string> snapshot(const fs::path& tree)
{
    std::map<fs::path, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(tree)) {
        struct stat s {};
        lstat(entry.path().c_str(), &s);
        entries[entry.path()] = std::to_string(s.st_mode) + " " + std::to_string(s.st_size) + " " +
                                std::to_string(s.st_mtim.tv_sec) + "." +
                                std::to_string(s.st_mtim.tv_nsec);
    }
    return entries;
}

// A user of the machine: an account of its own when the test runs as root,
// else the test's own, with a home folder in the test's temporary folder.
struct Account {
    uid_t uid;
    fs::path home;
    fs::path runtimeDirectory;
    std::string display = std::getenv("DISPLAY");

    // The command line that runs `program` as this account, with nothing of
    // the test's environment but the display.
    std::vector<std::string> commandLine(const std::string& dataHome, const std::string& program,
                                         const std::vector<std::string>& arguments) const
    {
        std::vector<std::string> line;
        if (geteuid() == 0) {
            const std::string id = std::to_string(uid);
            line = {"--reuid=" + id, "--regid=" + id, "--clear-groups", "/usr/bin/env"};
        }
        line.insert(line.end(), {"-i", "PATH=/usr/bin:/bin", "HOME=" + home.string(),
                                 "XDG_RUNTIME_DIR=" + runtimeDirectory.string(),
                                 "DISPLAY=" + display});
        if (!dataHome.empty())
            line.push_back("XDG_DATA_HOME=" + dataHome);
        line.push_back(program);
        line.insert(line.end(), arguments.begin(), arguments.end());
        return line;
    }
    std::string runner() const { return geteuid() == 0 ? "/usr/bin/setpriv" : "/usr/bin/env"; }
};

class Starter : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "the test needs an X display";
        base = fs::temp_directory_path() / ("molbox-starter-" + std::to_string(getpid()));
        fs::remove_all(base);
        fs::create_directories(base / "output");
        fs::permissions(base, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        root = base / "root";
        run("dpkg-deb -x '" + std::string(packageFile) + "' '" + root.string() + "'");
        installed = root / "usr/lib/molbox";
        ASSERT_TRUE(fs::is_regular_file(root / "usr/bin/molbox"));
        provideDependencies();
        if (geteuid() != 0)
            run("chmod -R a-w '" + root.string() + "'");
        before = snapshot(root);
    }

    void TearDown() override
    {
        processes.clear();
        run("chmod -R u+w '" + base.string() + "' 2>/dev/null");
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }

    // The packages the package depends on, as a system that has them
    // installed provides them: the files that its links lead to.
    void provideDependencies()
    {
        for (const fs::path dependency :
             {"/usr/bin/gnuplot", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"}) {
            fs::create_directories(root / dependency.relative_path().parent_path());
            fs::create_symlink(dependency, root / dependency.relative_path());
        }
    }

    // Accounts: nobody and the id below it when the test runs as root.
    Account account(int number)
    {
        const uid_t uid = geteuid() == 0 ? 65534 - number : geteuid();
        const fs::path home = base / ("home-" + std::to_string(number));
        const fs::path runtime = base / ("runtime-" + std::to_string(number));
        for (const fs::path& folder : {home, runtime}) {
            fs::create_directories(folder);
            fs::permissions(folder, fs::perms::owner_all);
            if (geteuid() == 0) {
                EXPECT_EQ(chown(folder.c_str(), uid, uid), 0);
            }
        }
        return {uid, home, runtime};
    }

    // Runs the starter as `user`; returns once it has prepared the working
    // folder and handed over to the launcher.
    Process& startMolbox(const Account& user, const std::string& dataHome = "")
    {
        Process& starter = start(user.home, user, dataHome, (root / "usr/bin/molbox").string(), {});
        const fs::path launcher = fs::canonical(installed / "Molbox");
        const fs::path exe = "/proc/" + std::to_string(starter.pid()) + "/exe";
        const bool handedOver = waitUntil(
            [&] {
                std::error_code error;
                return fs::read_symlink(exe, error) == launcher;
            },
            startTimeout);
        EXPECT_TRUE(handedOver) << "the starter did not start the launcher: "
                                << starter.standardError();
        return starter;
    }

    Process& start(const fs::path& workingDirectory, const Account& user, const std::string& dataHome,
                   const std::string& program, const std::vector<std::string>& arguments)
    {
        processes.push_back(std::make_unique<Process>(
            workingDirectory, user.runner(), user.commandLine(dataHome, program, arguments),
            base / "output"));
        return *processes.back();
    }

    static fs::path workingDirectoryOf(const Process& process)
    {
        std::error_code error;
        return fs::read_symlink("/proc/" + std::to_string(process.pid()) + "/cwd", error);
    }

    // The working folder is laid out: a real folder of the user's for every
    // installed folder, a link to every installed file.
    void expectLaidOut(const fs::path& folder, const Account& user)
    {
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        for (const auto& entry : fs::recursive_directory_iterator(installed)) {
            const fs::path name = entry.path().lexically_relative(installed);
            const fs::path place = folder / name;
            SCOPED_TRACE(name.string());
            if (entry.is_directory() && !entry.is_symlink()) {
                struct stat s {};
                ASSERT_EQ(lstat(place.c_str(), &s), 0);
                EXPECT_TRUE(S_ISDIR(s.st_mode));
                EXPECT_EQ(s.st_uid, user.uid);
                EXPECT_TRUE(s.st_mode & S_IWUSR);
            } else {
                ASSERT_TRUE(fs::is_symlink(place));
                EXPECT_EQ(fs::read_symlink(place), entry.path());
            }
        }
    }

    void expectInstallationUntouched() { EXPECT_EQ(snapshot(root), before) << "written under " << root; }

    // The statistics files under the whole temporary folder.
    std::vector<fs::path> statisticsFiles()
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(base))
            if (entry.path().filename().string().rfind("statistics", 0) == 0)
                found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path base, root, installed;
    std::map<fs::path, std::string> before;
    std::vector<std::unique_ptr<Process>> processes;
};

// Where the working folder is made: in XDG_DATA_HOME when that is an absolute
// path, else in ~/.local/share.
struct Place {
    const char* name;
    const char* dataHome;  // relative to the home folder, "" for unset; "=" keeps it as written
    const char* folder;    // relative to the home folder
};

// Names the case in test listings and failures.
void PrintTo(const Place& c, std::ostream* out) { *out << c.name; }

class WorkingFolderPlace : public Starter, public ::testing::WithParamInterface<Place> {};

TEST_P(WorkingFolderPlace, StarterLaysOutTheFolderAndStartsTheLauncherThere)
{
    const Account user = account(0);
    std::string dataHome = GetParam().dataHome;
    if (!dataHome.empty() && dataHome.front() == '=')
        dataHome.erase(0, 1);
    else if (!dataHome.empty())
        dataHome = (user.home / dataHome).string();

    const Process& launcher = startMolbox(user, dataHome);
    const fs::path folder = user.home / GetParam().folder;
    expectLaidOut(folder, user);
    EXPECT_EQ(workingDirectoryOf(launcher), folder);
    EXPECT_TRUE(statisticsFiles().empty());
    expectInstallationUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Starter, WorkingFolderPlace,
    ::testing::Values(Place{"Unset", "", ".local/share/molbox"},
                      Place{"Absolute", "data", "data/molbox"},
                      Place{"RelativeIsIgnored", "=data", ".local/share/molbox"}),
    [](const ::testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

// Damage done to a working folder, and what the next start leaves at its place.
enum class Repaired { LinkToInstalled, WritableFolder, Nothing };

struct Damage {
    const char* what;
    fs::path place;
    std::function<void(const fs::path& folder, const fs::path& installed)> make;
    Repaired repaired;
};

TEST_F(Starter, RepairsADamagedFolderAndKeepsTheStatisticsOfTheLastRun)
{
    const Account user = account(0);
    const fs::path folder = user.home / ".local/share/molbox";
    startMolbox(user);
    processes.clear();
    ASSERT_NO_FATAL_FAILURE(expectLaidOut(folder, user));

    const std::string counts = "0 1000\n0.666667 1000\n0.666667 997\n";
    const std::string signal = "0 1\n0.333333 1\n";
    std::ofstream(folder / countStatistics) << counts;
    std::ofstream(folder / signalStatistics) << signal;

    const std::vector<Damage> damages = {
        {"program link removed", "Service/Molsim_project",
         [](const fs::path& f, const fs::path&) { fs::remove(f / "Service/Molsim_project"); },
         Repaired::LinkToInstalled},
        {"picture link replaced by a file", "tesk_logo.svg",
         [](const fs::path& f, const fs::path&) {
             fs::remove(f / "tesk_logo.svg");
             std::ofstream(f / "tesk_logo.svg") << "not a picture";
         },
         Repaired::LinkToInstalled},
        {"folder of the plots removed", "src/animation_part/plots",
         [](const fs::path& f, const fs::path&) { fs::remove_all(f / "src/animation_part/plots"); },
         Repaired::WritableFolder},
        {"gnuplot folder replaced by a file", "src/animation_part/gnuplot",
         [](const fs::path& f, const fs::path&) {
             fs::remove_all(f / "src/animation_part/gnuplot");
             std::ofstream(f / "src/animation_part/gnuplot") << "";
         },
         Repaired::WritableFolder},
        {"folder of the programs made read-only", "Service",
         [](const fs::path& f, const fs::path&) {
             fs::permissions(f / "Service", fs::perms::owner_write, fs::perm_options::remove);
         },
         Repaired::WritableFolder},
        {"gnuplot script made a link into the installation", "src/animation_part/gnuscript_mode1.txt",
         [](const fs::path& f, const fs::path& i) {
             fs::create_symlink(i / "tesk_logo.svg", f / "src/animation_part/gnuscript_mode1.txt");
         },
         Repaired::Nothing},
        {"link to a file no longer installed", "removed_in_an_update.png",
         [](const fs::path& f, const fs::path& i) {
             fs::create_symlink(i / "removed_in_an_update.png", f / "removed_in_an_update.png");
         },
         Repaired::Nothing},
    };
    for (const Damage& damage : damages)
        damage.make(folder, installed);
    if (geteuid() == 0)  // as the user would have done it
        run("chown -R -h " + std::to_string(user.uid) + ":" + std::to_string(user.uid) + " '" +
            folder.string() + "'");

    startMolbox(user);
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        const fs::path place = folder / damage.place;
        switch (damage.repaired) {
        case Repaired::LinkToInstalled:
            ASSERT_TRUE(fs::is_symlink(place));
            EXPECT_EQ(fs::read_symlink(place), installed / damage.place);
            break;
        case Repaired::WritableFolder:
            EXPECT_FALSE(fs::is_symlink(place));
            EXPECT_TRUE(fs::is_directory(place));
            EXPECT_NE(fs::status(place).permissions() & fs::perms::owner_write, fs::perms::none);
            break;
        case Repaired::Nothing:
            EXPECT_FALSE(fs::exists(fs::symlink_status(place)));
            break;
        }
    }
    expectLaidOut(folder, user);
    EXPECT_EQ(readFile(folder / countStatistics), counts);
    EXPECT_EQ(readFile(folder / signalStatistics), signal);
    expectInstallationUntouched();
}

// Two users start demonstrations at the same time, each from the folder the
// starter made (as the launcher starts them: Service/Molsim_project in it).
TEST_F(Starter, DemonstrationsOfTwoUsersWriteOnlyInTheirOwnFolders)
{
    struct Run {
        Account user;
        std::vector<std::string> arguments;
        fs::path statistics;
        std::size_t lines;
        fs::path folder() const { return user.home / ".local/share/molbox"; }
        Process* demonstration;
    };
    std::vector<Run> runs = {
        {account(0), {"2", "25", "20", "0.39976"}, signalStatistics, 6, nullptr},
        {account(1), {"1", "50", "3", "5", "0.233333", "0.04998"}, countStatistics, 5, nullptr}};
    // Each user in a session of their own, as at two seats or over two
    // remote logins: an X display each.
    std::vector<std::unique_ptr<e2e::VirtualDisplay>> sessions;
    for (Run& r : runs) {
        sessions.push_back(std::make_unique<e2e::VirtualDisplay>(1920, 1080));
        ASSERT_FALSE(sessions.back()->name().empty()) << "Xvfb did not start";
        r.user.display = sessions.back()->name();
    }
    for (const Run& r : runs)
        startMolbox(r.user);
    for (Run& r : runs)
        r.demonstration = &start(r.folder(), r.user, "", (r.folder() / "Service/Molsim_project").string(),
                                 r.arguments);

    const std::string blank = readFile(installed / blankImage);
    for (Run& r : runs) {
        SCOPED_TRACE(r.arguments.front());
        EXPECT_TRUE(waitUntil(
            [&] {
                return readLines(r.folder() / r.statistics).size() >= r.lines &&
                       !readFile(r.folder() / plotImage).empty() && readFile(r.folder() / plotImage) != blank;
            },
            demonstrationTimeout))
            << "no statistics or plot in " << r.folder();
        EXPECT_EQ(workingDirectoryOf(*r.demonstration), r.folder());
    }
    const std::string outputs = runs[0].demonstration->standardOutput() + runs[1].demonstration->standardOutput();
    const std::string errors = runs[0].demonstration->standardError() + runs[1].demonstration->standardError();
    processes.clear();

    EXPECT_EQ(statisticsFiles(),
              (std::vector<fs::path>{runs[0].folder() / runs[0].statistics, runs[1].folder() / runs[1].statistics}));
    for (const Run& r : runs) {
        struct stat s {};
        ASSERT_EQ(lstat((r.folder() / r.statistics).c_str(), &s), 0);
        EXPECT_EQ(s.st_uid, r.user.uid);
    }
    EXPECT_EQ(outputs.find("Problems with copy image"), std::string::npos) << outputs;
    EXPECT_EQ(errors.find("Failed to load font"), std::string::npos) << errors;
    expectInstallationUntouched();
}

}  // namespace
