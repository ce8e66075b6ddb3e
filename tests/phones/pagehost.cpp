// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The phones' server with a round of buzzing and nothing else, for the phone
// page's test in a real browser: it serves on the loopback alone, prints the
// join address as the program does, and takes its steps from standard input,
// one a line: "arm" (a cube's page opened), "close" (left), "penalise N",
// "question" (every team answers at once), "reveal R" (a cube's 100 points to
// every team that chose R, said as "scores"), "wagers" (the final's,
// the teams' scores 1500, 0 and 300), "stop" (phones turned off) and "quit".
// It says on standard output what it did and each press, answer and wager
// taken, so the test can wait for them.

#include "buzzclock.h"
#include "publicaddress.h"
#include "stdinlines.h"
#include "tanswerround.h"
#include "tgame.h"
#include "tbuzzround.h"
#include "tphoneserver.h"
#include "twagers.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

// Flushed after each line because standard output into a pipe is buffered in blocks: the test at
// the other end would wait for a line still held here. The text goes out as UTF-8 whatever the
// system's locale.
void say(const QString &line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

// The rounds, the game and the wagers live here as plain objects, and the server is given copies
// of their state. Phones change them through the server's callbacks, the test through lines on
// standard input, and after a change a push lambda hands the new state to the server. The lambdas
// hold references to these locals, which last until the event loop ends.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // The number of teams here sizes the rounds and the game. The third name carries a tag and an
    // ampersand, so the test can see whether the page shows it as text.
    const QList<TPhoneTeam> teams = {{QStringLiteral("Červení"), QStringLiteral("#e69f00"), QStringLiteral("#000000")},
                                     {QStringLiteral("Modří"), QStringLiteral("#56b4e9"), QStringLiteral("#000000")},
                                     {QStringLiteral("<i>Zelení</i> & spol."), QStringLiteral("#009e73"),
                                      QStringLiteral("#ffffff")}};
    TPhoneServer server;
    server.SetTeams(teams);
    TBuzzRound round(int(teams.size()));
    // Builds a fresh snapshot each time. With the round closed, the winner, the order and the
    // lockouts keep their defaults, so nothing of the last race reaches the phones.
    const auto push = [&] {
        TPhoneRound state;
        state.Armed = round.Armed();
        state.ArmedAt = round.ArmedAt();
        if (round.IsOpen()) {
            state.Winner = round.Winner();
            state.Order = round.Order();
            for (int team = 0; team < round.Teams(); ++team)
                state.LockedOut.append(round.LockedOut(team));
        }
        server.SetRound(state);
    };
    QObject::connect(&server, &TPhoneServer::Pressed, [&](int team, const TPhonePlace &place) {
        // Press says whether the press was accepted; a refused one is neither printed nor pushed.
        // The uncertainty of the phone's clock goes in with the time stamp.
        if (round.Press({team, place.Stamp, place.UncertaintyNs})) {
            // The winner is printed as -1 while there is none: "press 1 -1" is team 1's press
            // taken with the race not yet decided.
            say(QStringLiteral("press %1 %2").arg(team).arg(round.Winner().value_or(-1)));
            push();
        }
    });
    QStringList names;
    for (const TPhoneTeam &team : teams)
        names.append(team.Name);
    TGame game(names);
    // Four answers for the four markers below; the two must agree, as a marker's position is the
    // answer's number.
    TAnswerRound answers(int(teams.size()), 4);
    // One object serves all questions. Shown, Id and Right are set by the commands and stay
    // between pushes, while pushQuestion refreshes Open and Chosen from the round.
    TPhoneQuestion question;
    question.Markers = {{QStringLiteral("A"), QStringLiteral("Labe"), QStringLiteral("#ffd700"), QStringLiteral("#000000")},
                        {QStringLiteral("B"), QStringLiteral("<b>Vltava</b>"), QStringLiteral("#ff6060"),
                         QStringLiteral("#000000")},
                        {QStringLiteral("C"), QStringLiteral("Odra"), QStringLiteral("#60d060"), QStringLiteral("#000000")},
                        {QStringLiteral("D"), QStringLiteral("Morava"), QStringLiteral("#60b0ff"), QStringLiteral("#000000")}};
    // The room's page, as the show's view of its model would set it.
    TPhonePage room;
    const auto pushQuestion = [&] {
        question.Open = answers.IsOpen();
        // Emptied first, or each push would add three more places and the position would no longer
        // be the team.
        question.Chosen.clear();
        for (int team = 0; team < answers.Teams(); ++team)
            question.Chosen.append(answers.AnswerOf(team));
        server.SetQuestion(question);
    };
    // The return value tells the server whether the answer counted. The state is pushed even after
    // a refusal, so the phones are shown what really holds. The middle argument is not used.
    server.OnAnswered = [&](int team, int, int answer) {
        const bool taken = answers.Answer(team, answer) == TAnswerRound::TAnswerResult::Taken;
        if (taken)
            say(QStringLiteral("answer %1 %2").arg(team).arg(answer));
        pushQuestion();
        return taken;
    };
    // The scores by team: 1500 for team 0, nothing for team 1, 300 for team 2. The range each may
    // wager is worked out from them.
    TWagers wagers({1500, 0, 300});
    TPhoneWagers wagering;
    const auto pushWagers = [&] {
        wagering.Open = !wagers.Closed();
        wagering.Highest.clear();
        wagering.Wagered.clear();
        for (int team = 0; team < wagers.Teams(); ++team) {
            // The upper end of the team's range, taken from the same rules that will judge the
            // wager, so the limit shown and the limit applied cannot differ.
            wagering.Highest.append(wagers.RangeOf(team).High);
            wagering.Wagered.append(wagers.AmountOf(team));
        }
        server.SetWagers(wagering);
    };
    // The typed text goes to the rules unparsed. What is returned is the text made from the result
    // and the team's range, for the server to pass back.
    server.OnWagered = [&](int team, const QString &typed) {
        const TWagers::TWagerResult result = wagers.Wager(team, typed);
        // The amount is dereferenced only after the wager was taken, when the team has one.
        if (result == TWagers::TWagerResult::Taken)
            say(QStringLiteral("wager %1 %2").arg(team).arg(*wagers.AmountOf(team)));
        pushWagers();
        return WagerRefusal(result, wagers.RangeOf(team));
    };
    // Two lines come out on each change: "phones 1 0 2" counts the phones by team, and "players
    // [Jana,Petr] [] []" gives their names. A team without players keeps its empty brackets, so
    // the position stays the team.
    QObject::connect(&server, &TPhoneServer::PhonesChanged, [&] {
        QStringList counts;
        for (const int count : server.PhonesPerTeam())
            counts.append(QString::number(count));
        say(QStringLiteral("phones %1").arg(counts.join(u' ')));
        QStringList players;
        for (const QStringList &names : server.PlayersPerTeam())
            players.append(u'[' + names.join(u',') + u']');
        say(QStringLiteral("players %1").arg(players.join(u' ')));
    });

    // Behind the test's own reverse proxy, at the address it serves.
    const TPhoneServerOptions options{{QStringLiteral("127.0.0.1")}, 0, {},
                                      ParsePublicAddress(qEnvironmentVariable("VORTENA_PUBLIC_ADDRESS"))};
    // A server that cannot start says why and ends the program with 1, so the test reads a
    // "problem" line in place of the address.
    if (const TDone started = server.Start(options); !started) {
        say(QStringLiteral("problem %1").arg(started.Reason()));
        return 1;
    }
    // Printed after a successful start, when the server can name the address it is really reached
    // at.
    say(QStringLiteral("Telefony: %1").arg(server.JoinAddress(QStringLiteral("127.0.0.1"))));
    say(QStringLiteral("code %1").arg(QString::fromLatin1(server.RoomCode())));

    // Each line runs through three separate chains of conditions and then the common end. The
    // words do not collide, as whole lines or beginnings are compared: "page question" is not
    // "question", and "page reveal 1" does not begin with "reveal ". The object must live as long
    // as the event loop, hence a named local.
    const TStdinLines input([&](const QString &line) {
        if (line == QLatin1String("arm"))
            round.Open();
        else if (line == QLatin1String("close"))
            round.Close();
        else if (line.startsWith(QLatin1String("penalise ")))
            round.Penalise(line.section(u' ', 1).toInt());
        else if (line == QLatin1String("stop"))
            server.Stop();
        if (line == QLatin1String("page question")) {
            // Starting from an empty page drops the right answer, the justification and the
            // picture of the one before. The later "page" commands add to this same object.
            room = TPhonePage();
            room.Shown = true;
            room.Kind = QStringLiteral("otazka");
            room.Number = QStringLiteral("3.");
            room.Text = QStringLiteral("Která řeka <b>protéká</b> Prahou?");
            room.Answers = question.Markers;
            server.SetPage(room);
        } else if (line.startsWith(QLatin1String("page reveal "))) {
            // The third word to the end: "page reveal 1" gives 1, counted from zero, the marker B.
            room.Right = line.section(u' ', 2).toInt();
            server.SetPage(room);
        } else if (line == QLatin1String("page justification")) {
            room.Justification = QStringLiteral("Vltava teče Prahou <i>od jihu</i> k severu.");
            server.SetPage(room);
        } else if (line.startsWith(QLatin1String("page picture "))) {
            // Everything after the second blank is the path, so a path with blanks in it comes
            // through whole.
            QFile picture(line.section(u' ', 2));
            if (picture.open(QIODevice::ReadOnly)) {
                // The picture is given to the server before the page that refers to it by the same
                // number; the other way round a phone could ask for one not there yet. If the file
                // does not open, the page stays as it was.
                server.SetPicture(7, picture.readAll());
                room.Picture = 7;
                server.SetPage(room);
            }
        } else if (line.startsWith(QLatin1String("remove "))) {
            // The second word is the team and all the rest the name, so "remove 1 Jana Nováková"
            // removes "Jana Nováková" from team 1.
            server.RemovePlayer(line.section(u' ', 1, 1).toInt(), line.section(u' ', 2));
        } else if (line == QLatin1String("allow")) {
            server.AllowRemoved();
        } else if (line == QLatin1String("page off")) {
            room = TPhonePage();
            server.SetPage(room);
        }
        if (line == QLatin1String("question")) {
            question.Shown = true;
            // A new number for each question. It is also the cube's number when points are
            // awarded, so two questions are scored as two cubes.
            question.Id += 1;
            // Without this the new question would go out with the last one's right answer already
            // on it.
            question.Right.reset();
            // Opened before the push, as pushQuestion reads from the round whether answers are
            // being taken.
            answers.Open();
            pushQuestion();
        } else if (line.startsWith(QLatin1String("reveal "))) {
            question.Right = line.section(u' ', 1).toInt();
            // Reveal closes the matter and names the teams to be paid in one step. It runs before
            // pushQuestion, so the phones get the right answer and the round's state after the
            // reveal together. With teams 0 and 2 right on the first question, the line below
            // reads "scores 100 0 100".
            game.AwardShared({QStringLiteral("Otázky"), question.Id}, 100, answers.Reveal(*question.Right));
            pushQuestion();
            QStringList scores;
            for (int team = 0; team < game.TeamCount(); ++team)
                scores.append(QString::number(game.Score(team)));
            say(QStringLiteral("scores %1").arg(scores.join(u' ')));
        } else if (line == QLatin1String("wagers")) {
            // The question is taken off the phones first, then the wagers are shown, so both are
            // never marked as shown after this command.
            question.Shown = false;
            pushQuestion();
            wagering.Shown = true;
            pushWagers();
        }
        // The buzz round is pushed after any command, so the branches that change it need no push
        // of their own. The "did" line comes last: once the test reads it, the command's effects
        // have been handed to the server.
        push();
        say(QStringLiteral("did %1").arg(line));
    });
    return application.exec();
}
