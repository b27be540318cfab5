// Start-up: how long the game takes from its start to the title's first painted frame, and its
// peak memory, against two bare Qt windows of the frame's size (corvale_bare_window): the
// picture window shows the title's picture read from the data folder, as the game does; the
// filled window shows a picture it only fills with a colour, and so reads no file and loads no
// image plugin. The three are started one of each in turn, each in a new empty folder, on a
// private X server (Xvfb), once without a sound server and once with a private PulseAudio
// server playing into a null sink. With CORVALE_FIRST_PAINT_FILE set, each writes the
// monotonic clock's time of its first frame to that file and ends; the game ends once its
// music has been started after that frame (and the files it writes at start-up are written),
// so its peak memory holds the start of the music. Printed are each program's median and
// range, and the game's ratio to each window round by round (a round's runs follow one another,
// so a busy spell of the machine falls on all three) as the median of the rounds and their
// range; the limits hold for the ratios to the picture window, the filled window's is shown
// only. The exit code is 1 when a ratio is over its limit, 2 when the bench cannot run.
//
//   corvale_startup_bench [rounds]     (40 rounds unless told)
//
// Needs Xvfb and PulseAudio (Debian: apt-get install xvfb pulseaudio). Not a test: the suite
// holds no timed check.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The goal: the title's first frame within 1.1 times the picture window's time.
constexpr double kPaintLimit = 1.1;
// Peak memory over the whole start, the music's start included; these keep it from growing
// unnoticed. Without a sound server the game holds its lists, screens and Qt Multimedia's
// device look-up; with one, the music's player also loads Qt's ffmpeg plugin and ffmpeg's
// libraries (some 25 MB), which a bare window never does.
constexpr double kMemoryLimitSilent = 1.3;
constexpr double kMemoryLimitSound = 2.2;
// Longest one start may take before the run is given up.
constexpr auto kRunTimeout = std::chrono::seconds(30);

using Clock = std::chrono::steady_clock;
using Environment = std::map<std::string, std::string>;

// Whatever stops the bench; thrown, so the private servers are stopped on the way out.
struct Failure {
    std::string message;
};

[[noreturn]] void fail(const std::string& message)
{
    throw Failure{message};
}

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && access((fs::path(folder) / program).c_str(), X_OK) == 0) return true;
    return false;
}

// A child process: the program, its arguments, its environment and folder; its output goes to
// `log`.
pid_t spawn(const std::vector<std::string>& command, const Environment& env, const fs::path& folder,
            const fs::path& log, int keepFd = -1)
{
    std::vector<std::string> envText;
    for (const auto& [name, value] : env) envText.push_back(name + "=" + value);
    std::vector<char*> argv, envp;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (std::string& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0) fail("cannot start " + command[0]);
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const int in = open("/dev/null", O_RDONLY);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        if (in >= 0) dup2(in, STDIN_FILENO);
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd) close(fd);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return pid;
}

// The environment the children start from: this one's, less what would point them at another
// display, sound server or Qt platform.
Environment baseEnvironment()
{
    Environment env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        if (eq == std::string::npos) continue;
        env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "PULSE_SERVER", "PULSE_RUNTIME_PATH",
          "PULSE_CLIENTCONFIG", "XDG_RUNTIME_DIR", "XAUTHORITY", "CORVALE_FIRST_PAINT_FILE"})
        env.erase(name);
    env["QT_QPA_PLATFORM"] = "xcb";
    return env;
}

struct Server {
    pid_t pid = -1;
    ~Server()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

// A private X server; its display name is set in `env`.
void startX(Server& server, Environment& env, const fs::path& root)
{
    int fds[2];
    if (pipe(fds) != 0) fail("cannot make a pipe");
    const std::string fd = std::to_string(fds[1]);
    server.pid = spawn({"/usr/bin/env", "Xvfb", "-displayfd", fd, "-screen", "0", "1920x1080x24",
                        "-nolisten", "tcp", "-noreset"},
                       env, root, root / "xvfb.log", fds[1]);
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) fail("Xvfb did not start (see " + (root / "xvfb.log").string() + ")");
    env["DISPLAY"] = ":" + number;
}

// A private PulseAudio server with one null sink; the clients find it through `env`.
void startPulse(Server& server, Environment& env, const fs::path& root)
{
    const fs::path run = root / "pulse-run";
    fs::create_directories(run);
    fs::permissions(run, fs::perms::owner_all);
    const fs::path socket = run / "native";
    Environment serverEnv = env;
    serverEnv["XDG_RUNTIME_DIR"] = run;
    serverEnv["HOME"] = root;
    server.pid =
        spawn({"/usr/bin/env", "pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
               "--use-pid-file=no", "--disable-shm=yes", "--load=module-null-sink",
               "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket.string()},
              serverEnv, root, root / "pulseaudio.log");
    const auto until = Clock::now() + std::chrono::seconds(10);
    while (!fs::exists(socket)) {
        if (Clock::now() > until || waitpid(server.pid, nullptr, WNOHANG) == server.pid)
            fail("pulseaudio did not start (see " + (root / "pulseaudio.log").string() + ")");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    env["PULSE_SERVER"] = "unix:" + socket.string();
}

struct Run {
    double paintMs = 0;
    double peakMb = 0;
};

// Starts one program in a new empty folder and waits for it to end: the time from its start to
// the first frame it reports, and its peak resident memory.
Run runOnce(const std::vector<std::string>& command, Environment env, const fs::path& root,
            int index)
{
    const fs::path folder = root / ("run" + std::to_string(index));
    const fs::path paintFile = root / ("paint" + std::to_string(index));
    fs::create_directories(folder);
    env["CORVALE_FIRST_PAINT_FILE"] = paintFile;
    const fs::path log = root / "children.log";

    const Clock::time_point start = Clock::now();
    const pid_t pid = spawn(command, env, folder, log);
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        if (Clock::now() - start > kRunTimeout) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            fail(command[0] + " did not paint its first frame in time (see " + log.string() + ")");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(command[0] + " failed (see " + log.string() + ")");
    std::ifstream in(paintFile);
    long long paintNs = 0;
    if (!(in >> paintNs)) fail(command[0] + " wrote no first-frame time");

    const long long startNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    Run run;
    run.paintMs = static_cast<double>(paintNs - startNs) / 1e6;
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// What the runs of one program read: each run's time to the first frame and peak memory.
struct Runs {
    std::vector<double> ms, mb;
};

// Runs each program `rounds` times, one of each in turn, in an order that rotates from round to
// round, so that a drift of the machine falls on all alike.
std::vector<Runs> measure(const std::vector<std::vector<std::string>>& programs,
                          const Environment& env, const fs::path& root, int rounds)
{
    // One run of each first, not counted: the files they read are in the page cache for all.
    int index = 0;
    for (const auto& program : programs) runOnce(program, env, root, index++);
    std::vector<Runs> runs(programs.size());
    for (int i = 0; i < rounds; ++i)
        for (size_t k = 0; k < programs.size(); ++k) {
            const size_t p = (k + static_cast<size_t>(i)) % programs.size();
            const Run run = runOnce(programs[p], env, root, index++);
            runs[p].ms.push_back(run.paintMs);
            runs[p].mb.push_back(run.peakMb);
        }
    return runs;
}

// Prints the median of a program's runs and their range.
void printRuns(const char* name, const std::vector<double>& values, const char* unit)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::printf("  %-15s %6.1f %s (%.1f-%.1f)\n", name, median(values), unit, *low, *high);
}

// Prints the game's runs set against another program's, each round's against the same round's,
// as the median of those ratios and their range, with its limit (none: 0); false when over.
bool printRatio(const char* what, const std::vector<double>& game, const std::vector<double>& other,
                double limit)
{
    std::vector<double> ratios;
    for (size_t r = 0; r < game.size(); ++r) ratios.push_back(game[r] / other[r]);
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    const double ratio = median(ratios);
    const bool over = limit > 0 && ratio > limit;
    std::printf("  %-34s %5.2f (%.2f-%.2f)", what, ratio, *low, *high);
    if (limit > 0) std::printf("  limit %.2f%s", limit, over ? "  OVER THE LIMIT" : "");
    std::printf("\n");
    return !over;
}

// The game against the window with the title's picture, with the limits, and against the
// window that fills its picture, shown only.
bool reportCase(const char* title, const std::vector<Runs>& runs, double memoryLimit)
{
    std::printf("%s:\n", title);
    printRuns("game", runs[0].ms, "ms");
    printRuns("picture window", runs[1].ms, "ms");
    printRuns("filled window", runs[2].ms, "ms");
    bool within =
        printRatio("first frame, game / picture window", runs[0].ms, runs[1].ms, kPaintLimit);
    printRatio("first frame, game / filled window", runs[0].ms, runs[2].ms, 0);
    printRuns("game", runs[0].mb, "MB");
    printRuns("picture window", runs[1].mb, "MB");
    within &= printRatio("peak memory, game / picture window", runs[0].mb, runs[1].mb, memoryLimit);
    return within;
}

int bench(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 40;
    if (rounds < 1) fail("usage: corvale_startup_bench [rounds]");
    for (const char* program : {"Xvfb", "pulseaudio"})
        if (!onPath(program))
            fail(std::string(program) +
                 " is missing; the bench needs it (Debian: apt-get install xvfb pulseaudio)");

    const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
    const std::string bare = (bin / "corvale_bare_window").string();
    const std::string picture = (bin / "data" / "bg_colin.jpg").string();
    const std::vector<std::vector<std::string>> programs = {
        {(bin / "corvale").string()}, {bare, picture}, {bare, "--fill"}};
    for (const fs::path& p : {fs::path(programs[0][0]), fs::path(bare), fs::path(picture)})
        if (!fs::exists(p)) fail(p.string() + " is missing: build the default preset first");

    char pattern[] = "/tmp/corvale-startup-XXXXXX";
    if (!mkdtemp(pattern)) fail("cannot make a temporary folder");
    const fs::path root = pattern;

    Environment env = baseEnvironment();
    Server x;
    startX(x, env, root);

    bool within = true;
    std::printf(
        "Start-up to the first painted frame and peak memory: medians (and ranges) of %d "
        "rounds, one run of each program in turn\n",
        rounds);
    {
        // No sound server: the clients' runtime folder is empty and no server is named.
        Environment silent = env;
        const fs::path run = root / "no-sound-run";
        fs::create_directories(run);
        fs::permissions(run, fs::perms::owner_all);
        silent["XDG_RUNTIME_DIR"] = run;
        silent["PULSE_SERVER"] = "unix:" + (run / "none").string();
        within &=
            reportCase("without a sound server",
                       measure(programs, silent, root / "no-sound", rounds), kMemoryLimitSilent);
    }
    {
        Server pulse;
        Environment sound = env;
        startPulse(pulse, sound, root);
        within &= reportCase("with a sound server (PulseAudio, null sink)",
                             measure(programs, sound, root / "sound", rounds), kMemoryLimitSound);
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
    return within ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        return bench(argc, argv);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "corvale_startup_bench: %s\n", failure.message.c_str());
        return 2;
    }
}
