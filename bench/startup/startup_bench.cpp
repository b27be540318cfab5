// Start-up: how long the game takes from its start to the title's first painted frame, and its
// peak memory, against a bare Qt window of the frame's size showing the title's picture
// (corvale_bare_window). Both are started in interleaved pairs, each in a new empty folder, on
// a private X server (Xvfb), once without a sound server and once with a private PulseAudio
// server playing into a null sink. With CORVALE_FIRST_PAINT_FILE set, each writes the
// monotonic clock's time of its first frame to that file and ends; the game ends once its
// music has been started after that frame, so its peak memory holds the start of the music.
// The medians and their ratios are printed with their limits; the exit code is 1 when a ratio
// is over its limit, 2 when the bench cannot run.
//
//   corvale_startup_bench [pairs]     (10 pairs unless told)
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

// The goal: the title's first frame within 1.25 times the bare window's time.
constexpr double kPaintLimit = 1.25;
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

struct Case {
    double gameMs, bareMs, gameMb, bareMb;
};

Case measure(const std::vector<std::string>& game, const std::vector<std::string>& bare,
             const Environment& env, const fs::path& root, int pairs)
{
    // One pair first, not counted: the files the programs read are in the page cache for all.
    int index = 0;
    runOnce(game, env, root, index++);
    runOnce(bare, env, root, index++);
    std::vector<double> gameMs, bareMs, gameMb, bareMb;
    for (int i = 0; i < pairs; ++i) {
        // Who goes first alternates, so a drift of the machine falls on both alike.
        const bool gameFirst = i % 2 == 0;
        Run a = runOnce(gameFirst ? game : bare, env, root, index++);
        Run b = runOnce(gameFirst ? bare : game, env, root, index++);
        if (!gameFirst) std::swap(a, b);
        gameMs.push_back(a.paintMs);
        gameMb.push_back(a.peakMb);
        bareMs.push_back(b.paintMs);
        bareMb.push_back(b.peakMb);
    }
    return {median(gameMs), median(bareMs), median(gameMb), median(bareMb)};
}

// Prints one ratio with its limit; false when it is over.
bool report(const char* what, double game, double bare, const char* unit, double limit)
{
    const double ratio = game / bare;
    const bool over = ratio > limit;
    std::printf("  %-26s game %7.1f %s   bare window %7.1f %s   ratio %5.2f (limit %.2f)%s\n", what,
                game, unit, bare, unit, ratio, limit, over ? "  OVER THE LIMIT" : "");
    return !over;
}

int bench(int argc, char** argv)
{
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 10;
    if (pairs < 1) fail("usage: corvale_startup_bench [pairs]");
    for (const char* program : {"Xvfb", "pulseaudio"})
        if (!onPath(program))
            fail(std::string(program) +
                 " is missing; the bench needs it (Debian: apt-get install xvfb pulseaudio)");

    const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
    const std::vector<std::string> game = {(bin / "corvale").string()};
    const std::vector<std::string> bare = {(bin / "corvale_bare_window").string(),
                                           (bin / "data" / "bg_colin.jpg").string()};
    for (const fs::path& p : {fs::path(game[0]), fs::path(bare[0]), fs::path(bare[1])})
        if (!fs::exists(p)) fail(p.string() + " is missing: build the default preset first");

    char pattern[] = "/tmp/corvale-startup-XXXXXX";
    if (!mkdtemp(pattern)) fail("cannot make a temporary folder");
    const fs::path root = pattern;

    Environment env = baseEnvironment();
    Server x;
    startX(x, env, root);

    bool within = true;
    std::printf("Start-up to the first painted frame, medians of %d interleaved pairs\n", pairs);
    {
        // No sound server: the clients' runtime folder is empty and no server is named.
        Environment silent = env;
        const fs::path run = root / "no-sound-run";
        fs::create_directories(run);
        fs::permissions(run, fs::perms::owner_all);
        silent["XDG_RUNTIME_DIR"] = run;
        silent["PULSE_SERVER"] = "unix:" + (run / "none").string();
        const Case c = measure(game, bare, silent, root / "no-sound", pairs);
        std::printf("without a sound server:\n");
        within &= report("time to the first frame", c.gameMs, c.bareMs, "ms", kPaintLimit);
        within &= report("peak memory", c.gameMb, c.bareMb, "MB", kMemoryLimitSilent);
    }
    {
        Server pulse;
        Environment sound = env;
        startPulse(pulse, sound, root);
        const Case c = measure(game, bare, sound, root / "sound", pairs);
        std::printf("with a sound server (PulseAudio, null sink):\n");
        within &= report("time to the first frame", c.gameMs, c.bareMs, "ms", kPaintLimit);
        within &= report("peak memory", c.gameMb, c.bareMb, "MB", kMemoryLimitSound);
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
