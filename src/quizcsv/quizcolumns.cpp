// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "quizcolumns.h"

// Turns a header cell into the key that import and export both look columns up by, and holds the
// fixed key lists they share. A header "Téma text" becomes "TEMA_TEXT": the ends are trimmed,
// accents dropped, blanks made "_" and letters upper case. Two blanks in a row give two
// underscores. Each list is built on its first call and handed out by reference to the same
// object. Their order matters, as exported columns and imported keys are written in it.
QString ColumnKey(const QString &header)
{
    QString key;
    for (const QChar c : header.trimmed().normalized(QString::NormalizationForm_D)) {
        // Form D splits an accented letter into its base letter and a combining mark, so skipping
        // the marks is what removes the accents.
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        key += c.isSpace() ? u'_' : c.toUpper();
    }
    return key;
}

const QStringList &QuizKeys()
{
    static const QStringList keys{QStringLiteral("TLACITKA_POZADI"), QStringLiteral("TLACITKO_AKTIVNI"),
                                  QStringLiteral("TYMY"), QStringLiteral("TYMY_BARVY"),
                                  QStringLiteral("ODPOVIDAJI")};
    return keys;
}

const QStringList &TopicKeys()
{
    // BODY is not listed, because the plain name belongs to a cube's points among the data fields.
    static const QStringList keys{
        QStringLiteral("CHOVANI_TYP"),        QStringLiteral("SEZNAM_TYP"),        QStringLiteral("POCET_VODOROVNE"),
        QStringLiteral("POCET_SVISLE"),       QStringLiteral("MEZERA_VODOROVNE"),  QStringLiteral("MEZERA_SVISLE"),
        QStringLiteral("STARTOVNI_POZICE"),   QStringLiteral("LABEL"),             QStringLiteral("ODPOVEDI_ZNACENI"),
        QStringLiteral("ODPOVEDI_BARVY"),     QStringLiteral("OTAZKA_VELIKOST"),   QStringLiteral("ODPOVEDI_VELIKOST"),
        QStringLiteral("ZDUVODNENI_VELIKOST"), QStringLiteral("TEMA_VELIKOST"),    QStringLiteral("ANOTACE_VELIKOST"),
        QStringLiteral("TEXT_VELIKOST"),      QStringLiteral("MASKA_AUDIO"),       QStringLiteral("AUTORUN_AUDIO"),
        QStringLiteral("CAS_ODPOVEDI"),       QStringLiteral("FINALE")};
    return keys;
}

const QStringList &KnownFields()
{
    // The position in this list is the rank by which the import sorts its data columns.
    static const QStringList fields{
        QStringLiteral("NAZEV"),        QStringLiteral("BODY"),          QStringLiteral("OTAZKA_TEXT"),
        QStringLiteral("ODPOVED_SPRAVNA"), QStringLiteral("ODPOVED_0"),  QStringLiteral("ODPOVED_1"),
        QStringLiteral("ODPOVED_2"),    QStringLiteral("ODPOVED_3"),     QStringLiteral("OTAZKA_ZDUVODNENI"),
        QStringLiteral("PRIBEH_ANOTACE"), QStringLiteral("PRIBEH_TEXT"), QStringLiteral("OBRAZEK"),
        QStringLiteral("ZDUVODNENI_OBRAZEK")};
    return fields;
}

const QStringList &RawFields()
{
    static const QStringList fields{QStringLiteral("OBRAZEK"), QStringLiteral("ZDUVODNENI_OBRAZEK")};
    return fields;
}
