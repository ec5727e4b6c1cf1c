// Which joins the hash join takes, and which it leaves or hands back to SQLite; the filter of a
// LEFT JOIN before its lookups.
#include "jet_base.h"

#include "ado/jet/Analizador.h"
#include "ado/jet/ReunionHash.h"
#include "ado/jet/ReunionIzquierda.h"

#include <gtest/gtest.h>

namespace {

using namespace ado::jet;

TEST(ReunionHash, TomaLasIgualdadesYDevuelveLoQueNoCompara) {
  TBaseJet base;
  base.Ejecuta(QStringLiteral(
      "CREATE TABLE u (Id INTEGER, Cosa TEXT COLLATE JET);"
      "INSERT INTO u VALUES (1, 'uno'), (3, 'tres'), (9, 'nueve');"
      "CREATE TABLE w (Id INTEGER, Clave TEXT COLLATE JET, Monto REAL, Num TEXT COLLATE JET);"
      "INSERT INTO w VALUES (1, 'USD', 2, '3'), (1, 'usd', 3, '1'), (3, 'eur', NULL, 'x'), (NULL, 'USD', 5, NULL);"));
  constexpr int CC_NO_LA_TOMA = -100;
  struct TCaso {
    const char* sJet;
    int nFilas;  // or CC_OTRO_PLAN, or CC_NO_LA_TOMA
  };
  const TCaso casos[] = {
      {"SELECT u.Cosa, w.Monto FROM u, w WHERE u.Id = w.Id", 3},
      {"SELECT Cosa, Monto FROM u, w AS x WHERE x.Id = u.Id AND x.Clave LIKE 'u%'", 2},
      {"SELECT Cosa, Monto FROM u, w AS x WHERE x.Id = u.Id AND Cosa <> 'tres'", CC_NO_LA_TOMA},  // a smaller table's filter
      {"SELECT u.Cosa FROM u, w WHERE u.Id = w.Num", CC_OTRO_PLAN},          // a number beside a text
      {"SELECT u.Cosa FROM u, w WHERE u.Id = w.Monto", CC_OTRO_PLAN},        // reals
      {"SELECT u.Cosa FROM u, w WHERE u.Id < w.Id", CC_NO_LA_TOMA},          // no equality
      {"SELECT u.Cosa FROM u, w WHERE u.Id = w.Id OR w.Id IS NULL", CC_NO_LA_TOMA},
      {"SELECT u.Cosa FROM u, w WHERE u.Id = 1", CC_NO_LA_TOMA},             // w joined to nothing
      {"SELECT u.Id * 2 FROM u, w WHERE u.Id = w.Id", CC_NO_LA_TOMA},        // a computed column
      {"SELECT u.Cosa FROM u, w WHERE u.Id = w.Id AND Len(w.Clave) > 1", CC_NO_LA_TOMA},  // a filter that may fail
      {"SELECT Id FROM u, w WHERE u.Id = w.Id", CC_NO_LA_TOMA},              // ambiguous
  };
  for (const auto& [sJet, nFilas] : casos) {
    const auto consulta = AnalizaJet(QString::fromUtf8(sJet));
    // w is the largest table
    const auto filas = ReunePorHash(*consulta, [](const QString&) { return TColumnasTipadas{}; }, base.Db(),
                                    [](const TFuente& f) { return qint64(f.sNombre == QLatin1String("w") ? 5 : 3); });
    ASSERT_EQ(filas != nullptr, nFilas != CC_NO_LA_TOMA) << sJet;
    if (!filas) continue;
    int nPaso, nLeidas = 0;
    while ((nPaso = filas->Paso()) == SQLITE_ROW) ++nLeidas;
    EXPECT_EQ(nPaso == CC_OTRO_PLAN ? CC_OTRO_PLAN : nLeidas, nFilas) << sJet;
  }
}

// Integer keys close together are found by place, spread ones by hashing: the same rows
// either way, keys repeated, missing between others, below and above all of them, and at
// the ends of the integers.
TEST(ReunionHash, ClavesJuntasODispersasDanLasMismasFilas) {
  TBaseJet base;
  base.Ejecuta(QStringLiteral(
      "CREATE TABLE d (Id INTEGER, Cosa TEXT COLLATE JET);"
      "INSERT INTO d VALUES (2, 'a'), (2, 'b'), (5, 'c'), (7, 'd');"
      "CREATE TABLE e (Id INTEGER, Cosa TEXT COLLATE JET);"
      "INSERT INTO e VALUES (-9223372036854775808, 'min'), (9223372036854775807, 'max'), (-5, 'neg'), (1000000, 'm');"
      "CREATE TABLE s (Id INTEGER);"
      "INSERT INTO s VALUES (1), (2), (3), (5), (6), (7), (8), (-5), (1000000), (9223372036854775807),"
      " (-9223372036854775808), (0);"));
  const std::pair<const char*, const char*> casos[] = {
      {"SELECT d.Cosa FROM d, s WHERE d.Id = s.Id", "a b c d"},
      {"SELECT e.Cosa FROM e, s WHERE e.Id = s.Id", "m max min neg"},
  };
  for (const auto& [sJet, sEsperadas] : casos) {
    const auto consulta = AnalizaJet(QString::fromUtf8(sJet));
    const auto filas = ReunePorHash(*consulta, [](const QString&) { return TColumnasTipadas{}; }, base.Db(),
                                    [](const TFuente& f) { return qint64(f.sNombre == QLatin1String("s") ? 12 : 4); });
    ASSERT_TRUE(filas) << sJet;
    QStringList cosas;
    while (filas->Paso() == SQLITE_ROW)
      cosas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(filas->Valor(0))));
    cosas.sort();
    EXPECT_EQ(cosas.join(u' ').toStdString(), sEsperadas) << sJet;
  }
}

}  // namespace

// LEFT JOINs of a large table whose condition lets few rows through: the rows that cannot
// pass are left out before SQLite looks them up. Against the same statements without kept
// tables (where nothing is filtered first), the same rows in the same order: Null and missing
// partners, partners repeated, texts joined without regard to case, conditions on the large
// table's own columns, NOT and <> over Nulls, terms decided by SQLite alone, a join value
// SQLite's affinities compare.
TEST(ReunionIzquierda, LasMismasFilasQueSinFiltroPrevio) {
  const auto Llena = [](TBaseJet& base) {
    base.Ejecuta(QStringLiteral(
        "CREATE TABLE s (Id INTEGER, x INTEGER, y TEXT COLLATE JET, v INTEGER, r REAL);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70000) "
        "INSERT INTO s SELECT i, CASE WHEN i % 97 = 0 THEN NULL ELSE i % 50 END,"
        " CASE i % 4 WHEN 0 THEN 'abc' WHEN 1 THEN 'ABC' WHEN 2 THEN 'zz' ELSE NULL END,"
        " i % 7, (i % 10) / 10.0 FROM n;"
        "CREATE TABLE b (k INTEGER, f INTEGER);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 45) "
        "INSERT INTO b SELECT i, CASE WHEN i % 9 = 0 THEN NULL ELSE (i % 3) - 1 END FROM n;"
        "INSERT INTO b VALUES (7, 0), (7, 5), (NULL, 0);"
        "CREATE TABLE c (k TEXT COLLATE JET, g INTEGER);"
        "INSERT INTO c VALUES ('Abc', 1), ('yy', 0), (NULL, 0);"));
  };
  const QString sPlantilla = QStringLiteral(
      "SELECT t.* FROM (SELECT s.Id, s.y, b.f, IIF(c.g = 1, 'si', 'no') AS h FROM (s LEFT JOIN b ON b.k = s.x) LEFT "
      "JOIN c ON c.k = s.y WHERE %1) AS t");
  const QString casos[] = {
      sPlantilla.arg("b.k IS NULL OR b.f = 0 OR c.g <> 1"),
      sPlantilla.arg("NOT (b.f = 1) AND s.v = 3"),
      sPlantilla.arg("ISNULL(c.k) OR b.f = 2"),
      sPlantilla.arg("c.k IS NOT NULL OR b.f = 0"),
      sPlantilla.arg("c.k IS NOT NULL AND b.f = 0"),  // SQLite joins b first: no filter
      sPlantilla.arg("b.f = 0 OR s.r > 0.85"),
      sPlantilla.arg("b.f <> 0 AND c.g = 1 AND NOT ISNULL(s.x)"),
      // a text key beside a number: SQLite's affinities compare them
      QStringLiteral("SELECT t.* FROM (SELECT s.Id, b.f FROM s LEFT JOIN b ON b.k = s.y WHERE b.f = 0 OR s.v = 1) AS t"),
  };
  for (const QString& sJet : casos) {
    QStringList resultados;
    for (const bool bCache : {true, false}) {
      TBaseJet base;
      Llena(base);
      base.ejecutor.SetCacheActiva(bCache);
      resultados << base.Consulta(sJet);
    }
    EXPECT_GT(resultados[0].count(u'\n'), 10) << sJet.toStdString();
    EXPECT_EQ(resultados[0].toStdString(), resultados[1].toStdString()) << sJet.toStdString();
  }
}

// Which LEFT JOINs get the filter before their lookups.
TEST(ReunionIzquierda, FiltraSoloLoQueSabeDecidir) {
  TBaseJet base;
  base.Ejecuta(QStringLiteral(
      "CREATE TABLE s (Id INTEGER, x INTEGER, r REAL);"
      "CREATE TABLE b (k INTEGER, f INTEGER, t TEXT COLLATE JET, m REAL);"
      "CREATE TABLE d (k INTEGER, f INTEGER);"));
  const std::pair<const char*, bool> casos[] = {
      {"SELECT s.Id FROM s LEFT JOIN b ON b.k = s.x WHERE b.f = 0", true},
      {"SELECT s.Id FROM (s LEFT JOIN b ON b.k = s.x) LEFT JOIN d ON d.k = s.Id WHERE b.k IS NULL OR d.f <> 1", true},
      {"SELECT f.Id FROM (SELECT * FROM s WHERE r > 1) AS f LEFT JOIN b ON b.k = f.x WHERE ISNULL(b.k)", true},
      {"SELECT s.Id FROM s LEFT JOIN b ON b.k = s.x WHERE b.m > 1", false},           // nothing decided here
      {"SELECT s.Id FROM s LEFT JOIN b ON b.k = s.x WHERE b.t = 0", false},           // a text beside a number
      {"SELECT s.Id FROM s INNER JOIN b ON b.k = s.x WHERE b.f = 0", false},          // not a LEFT JOIN
      {"SELECT s.Id FROM s LEFT JOIN b ON b.k > s.x WHERE b.f = 0", false},           // no equality
      {"SELECT s.Id FROM s LEFT JOIN b ON b.k = s.x AND b.f = 1 WHERE b.f = 0", false},  // more than an equality
      {"SELECT s.Id FROM (b LEFT JOIN s ON s.x = b.k) LEFT JOIN d ON d.k = s.Id WHERE d.f = 0", false},  // not from S
  };
  for (const auto& [sJet, bFiltra] : casos) {
    const auto consulta = AnalizaJet(QString::fromUtf8(sJet));
    const auto Catalogo = [&](const QString& sTabla) {
      TColumnasTipadas columnas;
      for (const char* sColumna : {"Id", "x", "r", "k", "f", "t", "m"}) {
        const TTipoJet tipo = QByteArray(sColumna) == "t" ? TTipoJet::Texto
                              : QByteArray(sColumna) == "r" || QByteArray(sColumna) == "m" ? TTipoJet::Doble
                                                                                           : TTipoJet::Entero;
        if (base.Cuenta(QStringLiteral("SELECT count(*) FROM pragma_table_info('%1') WHERE name = '%2'")
                            .arg(sTabla, QString::fromUtf8(sColumna))) > 0)
          columnas.push_back({QString::fromUtf8(sColumna), tipo});
      }
      return columnas;
    };
    const auto filtro = FiltroIzquierdo(*consulta, Catalogo, base.Db(), 0, [](const QString&) { return qint64(0); });
    EXPECT_EQ(filtro != nullptr, bFiltra) << sJet;
  }
}
