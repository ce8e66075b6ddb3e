// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Cold load: each measurement runs in a fresh process, so it pays for the first
// touch of new memory as the player does at start. A generated 50 × 1000 cube
// quiz (about 8 MB, bigquiz.h) is loaded, then 50 000 cube lines are looked up
// and their values copied, by the settings store, by inih (its handler storing
// each key in a hash map under its topic, as the store's paths name it; and, as
// "inih-flat", under the bare section name, which folds every topic's cubes
// into one thousand keys) and by QSettings in INI format (flat "section/key":
// the cost of parsing, not the same meaning). Prints the medians over
// interleaved runs.
//
//   bench_coldload [RUNS]        (a run is one child process per parser)
#include "bigquiz.h"
#include "ttinistring.h"

#include <ini.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using BigQuiz::Cubes;
using BigQuiz::TopicHeader;
using BigQuiz::Topics;
constexpr int Lookups = 50000;

// The same pseudo-random cubes for every parser.
std::vector<std::pair<int, int>> lookups()
{
    std::mt19937 random(1250);
    std::vector<std::pair<int, int>> list;
    for (int i = 0; i < Lookups; ++i)
        list.emplace_back(int(random() % Topics), int(random() % Cubes) + 1);
    return list;
}

// In the child: loads and looks up with one parser, prints "load_ms lookup_ms found".
int child(const QString &parser, const QString &path)
{
    const auto wanted = lookups();
    QElapsedTimer clock;
    clock.start();
    long found = 0;
    double loadMs = 0;
    if (parser == QLatin1String("store")) {
        TTIniString store;
        store.LoadFromFile(path);
        loadMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        QStringList topics;
        for (int t = 0; t < Topics; ++t)
            topics.append(QString::fromLatin1(TopicHeader(t)) + QStringLiteral(";DATA"));
        for (const auto &[t, c] : wanted)
            found += !store.ReadString(topics.at(t), QString::number(c), QString()).isEmpty();
    } else if (parser.startsWith(QLatin1String("inih"))) {
        // "inih-flat" stores what inih reports, so every topic's "2:DATA" is one
        // section of a thousand keys; "inih" keeps the topic as the store's
        // paths do, so its 50 000 lookups find as many distinct cubes.
        struct Keys {
            bool byTopic = false;
            std::string topic;
            std::unordered_map<std::string, std::string> values;
        } keys;
        keys.byTopic = parser == QLatin1String("inih");
        ini_parse(path.toLocal8Bit().constData(),
                  [](void *user, const char *section, const char *name, const char *value) {
                      auto &keys = *static_cast<Keys *>(user);
                      std::string path = section;
                      if (keys.byTopic) {
                          if (path.rfind("2:", 0) == 0)
                              path = keys.topic + ';' + path.substr(2);
                          else
                              keys.topic = path;
                      }
                      keys.values.emplace(path + '/' + name, value);
                      return 1;
                  },
                  &keys);
        loadMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        std::vector<std::string> topics;
        for (int t = 0; t < Topics; ++t)
            topics.push_back(keys.byTopic ? TopicHeader(t).toStdString() + ";DATA/" : std::string("2:DATA/"));
        // The value is copied out, as ReadString returns it.
        for (const auto &[t, c] : wanted) {
            const auto it = keys.values.find(topics[t] + std::to_string(c));
            if (it != keys.values.end()) {
                const std::string value = it->second;
                found += !value.empty();
            }
        }
    } else {
        QSettings settings(path, QSettings::IniFormat);
        const QStringList groups = settings.childGroups();
        loadMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        for (const auto &[t, c] : wanted)
            found += !settings.value(QStringLiteral("2:DATA/%1").arg(c)).toString().isEmpty();
        Q_UNUSED(groups);
    }
    std::printf("%.3f %.3f %ld\n", loadMs, clock.nsecsElapsed() / 1e6, found);
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--child")
        return child(QString::fromLatin1(argv[2]), QString::fromLocal8Bit(argv[3]));

    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    QTemporaryDir folder;
    const QString path = BigQuiz::Write(folder.path());
    const QStringList parsers{QStringLiteral("store"), QStringLiteral("inih"), QStringLiteral("inih-flat"),
                              QStringLiteral("qsettings")};
    const int count = int(parsers.size());
    std::vector<std::vector<double>> load(count), lookup(count);
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < count; ++p) {
            QProcess process;
            process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), parsers[p], path});
            process.waitForFinished(120000);
            const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
            load[p].push_back(figures.value(0).toDouble());
            lookup[p].push_back(figures.value(1).toDouble());
        }
    }
    std::printf("cold load of %.1f MB and %d cube lookups, fresh process each (median of %d)\n",
                QFileInfo(path).size() / 1e6, Lookups, runs);
    for (int p = 0; p < count; ++p)
        std::printf("  %-10s load %8.2f ms   lookups %8.2f ms\n", qPrintable(parsers[p]), median(load[p]), median(lookup[p]));
    std::printf("  store/inih: load %.2f×, lookups %.2f×; store/inih-flat: load %.2f×, lookups %.2f×; "
                "store/QSettings load %.2f×\n",
                median(load[0]) / median(load[1]), median(lookup[0]) / median(lookup[1]), median(load[0]) / median(load[2]),
                median(lookup[0]) / median(lookup[2]), median(load[0]) / median(load[3]));
    std::printf("  goal: the load at most 1.5× inih's, the lookups at most 2× inih's\n");
    return 0;
}
