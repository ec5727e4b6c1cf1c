// Groupings over the union of tables' rows, computed straight from the file (their rows
// never loaded): the same rows, in the same order, as when the tables are loaded and SQLite
// or the hash grouping computes them; a table read directly afterwards is then loaded whole.
#include "ado_ayuda.h"
#include "mdbgen/EscritorMdb.h"

#include <QTemporaryDir>

namespace {

using mdbgen::TColumna;
using mdbgen::TTipo;
using mdbgen::TValor;

const QString CC_UNION =
    QStringLiteral("SELECT Tipo, Folio, Fecha, Cot, Cant AS XCant, Cliente, Monto FROM tA WHERE NumEmp = 1 "
                   "UNION ALL SELECT Tipo, Folio, Fecha, Cotiza AS Cot, Cantidad AS XCant, Cliente, Monto FROM tB "
                   "WHERE NOT (NumEmp <> 1) AND (Folio < 70000 OR Folio IS NULL)");

class AgrupacionDirecta : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    F_pDir = new QTemporaryDir;
    F_sRuta = F_pDir->filePath(QStringLiteral("ops.mdb"));
    mdbgen::TEscritorMdb Escritor(F_sRuta, {});
    const QList<TColumna> Columnas = {{"NumEmp", TTipo::Long},   {"Tipo", TTipo::Text, 1},  {"Folio", TTipo::Long},
                                      {"Fecha", TTipo::DateTime}, {"Cot", TTipo::Double},    {"Cant", TTipo::Double},
                                      {"Cliente", TTipo::Long},   {"Monto", TTipo::Currency}};
    const QDateTime Dia(QDate(2014, 3, 1), QTime(0, 0));
    // Enough rows that the grouping's first rows decide between SQLite's order and the hash's.
    Escritor.IniciaTabla(QStringLiteral("tA"), Columnas);
    for (qint64 i = 0; i < 70000; ++i) {
      const TValor Fecha = i % 97 == 0 ? TValor() : TValor(Dia.addSecs((i % 300) * 86400 + (i % 2) * 43200));
      Escritor.AgregaFila({i % 13 == 0 ? qint64(2) : qint64(1), QString(QLatin1String(i % 5 == 0 ? "c" : i % 2 ? "C" : "V")),
                           i, Fecha, 13.0 + double(i % 4) / 8, double(i % 7) * 1.25,
                           i % 11 == 0 ? TValor() : TValor(qint64(i % 50)), qint64(i % 9)});
    }
    Escritor.TerminaTabla();
    // A few rows again (their groups add up), others of another company, Nulls and a type
    // that the union's condition leaves out.
    Escritor.IniciaTabla(QStringLiteral("tB"), {{"NumEmp", TTipo::Long}, {"Tipo", TTipo::Text, 1},
                                                {"Folio", TTipo::Long}, {"Fecha", TTipo::DateTime},
                                                {"Cotiza", TTipo::Double}, {"Cantidad", TTipo::Double},
                                                {"Cliente", TTipo::Long}, {"Monto", TTipo::Currency}});
    for (qint64 i = 0; i < 400; ++i) {
      const qint64 nFolio = i * 7;
      Escritor.AgregaFila({i % 10 == 3 ? qint64(3) : qint64(1), QString(QLatin1String(i % 4 == 0 ? "v" : i % 9 ? "C" : "X")),
                           i % 50 == 1 ? TValor() : TValor(nFolio), TValor(Dia.addSecs((nFolio % 300) * 86400 + (nFolio % 2) * 43200)),
                           13.0 + double(nFolio % 4) / 8, 0.5 + double(i),
                           i % 11 == 0 ? TValor() : TValor(qint64(nFolio % 50)), qint64(nFolio % 9)});
    }
    Escritor.TerminaTabla();
    Escritor.Termina();
  }
  static void TearDownTestSuite() { delete F_pDir; }

  struct TSentencia {
    QString sSQL;
    QStringList Campos;
  };

  // Every row of each statement, run in order on one fresh connection, as text.
  static QStringList Corre(const QList<TSentencia>& Sentencias, bool bCargaAntes) {
    auto Conexion = Conecta(F_sRuta);
    if (bCargaAntes)
      for (const char* sTabla : {"tA", "tB"}) Lee(Conexion, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(sTabla), {});
    QStringList Lineas;
    for (const TSentencia& Sentencia : Sentencias) {
      for (const QVariantList& Fila : Lee(Conexion, Sentencia.sSQL, Sentencia.Campos)) {
        QStringList Valores;
        for (const QVariant& Valor : Fila) Valores << (Valor.isNull() ? QStringLiteral("Null") : Valor.toString());
        Lineas << Valores.join(u'|');
      }
      Lineas << QStringLiteral("--");
    }
    return Lineas;
  }

  static QTemporaryDir* F_pDir;
  static QString F_sRuta;
};

QTemporaryDir* AgrupacionDirecta::F_pDir = nullptr;
QString AgrupacionDirecta::F_sRuta;

TEST_F(AgrupacionDirecta, LasMismasFilasEnElMismoOrdenQueConLasTablasCargadas) {
  struct TCaso {
    const char* sNombre;
    QString sSentencia;
    QStringList Campos;
  };
  const QList<TCaso> Casos = {
      // Nearly a group per row: SQLite's order, the text key last.
      {"union de operaciones",
       QStringLiteral("SELECT tOps.* FROM (SELECT Tipo, Folio, Fecha, Cot, SUM(XCant) AS AuxCant, Cliente, Monto FROM (") +
           CC_UNION +
           QStringLiteral(") WHERE (Tipo = 'C' or Tipo = 'V') GROUP BY Tipo, Folio, Fecha, Cot, Cliente, Monto) AS tOps "
                          "WHERE tOps.Fecha >= #2014/03/02#"),
       {"Tipo", "Folio", "Fecha", "Cot", "AuxCant", "Cliente", "Monto"}},
      // Few groups: the hash grouping's order, the keys as written; 'c' and 'C' one group.
      {"pocos grupos",
       QStringLiteral("SELECT t.* FROM (SELECT Tipo, Cliente, COUNT(*) AS N, COUNT(Fecha) AS ConFecha, SUM(XCant) AS "
                      "S FROM (") +
           CC_UNION + QStringLiteral(") WHERE Tipo > 'A' GROUP BY Tipo, Cliente) AS t"),
       {"Tipo", "Cliente", "N", "ConFecha", "S"}},
      // One table, its own conditions, an integer SUM.
      {"una tabla",
       QStringLiteral("SELECT t.* FROM (SELECT Cliente, Tipo, SUM(Folio) AS SF, COUNT(Cliente) AS NC FROM tA "
                      "WHERE Tipo <> 'v' AND (Cot >= 13.25 OR Cliente IS NULL) GROUP BY Cliente, Tipo) AS t"),
       {"Cliente", "Tipo", "SF", "NC"}},
      // Groupings the statement shows itself: kept apart and grouped again when hashing
      // reduces them, else left to SQLite over the loaded tables.
      {"consulta agrupada",
       QStringLiteral("SELECT Tipo, COUNT(*) AS N FROM (") + CC_UNION + QStringLiteral(") GROUP BY Tipo ORDER BY Tipo"),
       {"Tipo", "N"}},
      {"consulta casi sin grupos",
       QStringLiteral("SELECT Folio, SUM(XCant) AS S FROM (") + CC_UNION +
           QStringLiteral(") GROUP BY Folio ORDER BY SUM(XCant) DESC, Folio"),
       {"Folio", "S"}},
      // Aggregates of every row, counts by a condition among them; of no row at all.
      {"conteos",
       QStringLiteral("SELECT Count(1) AS Lineas, SUM(IIF(NumEmp = 1, 1, 0)) AS DeLaEmpresa, "
                      "SUM(IIF(NumEmp = 1 AND Tipo = 'C', 1, 0)) AS Compras FROM tA"),
       {"Lineas", "DeLaEmpresa", "Compras"}},
      {"sin filas",
       QStringLiteral("SELECT COUNT(*) AS N, SUM(Cant) AS S, SUM(IIF(Tipo = 'V', 2, 0)) AS V FROM tA WHERE Folio < 0"),
       {"N", "S", "V"}},
      // A SUM of Currency keeps its own rules: the tables are loaded and SQLite computes it.
      {"suma de moneda",
       QStringLiteral("SELECT t.* FROM (SELECT Tipo, SUM(Monto) AS SI FROM (") + CC_UNION +
           QStringLiteral(") GROUP BY Tipo) AS t"),
       {"Tipo", "SI"}},
  };
  for (const TCaso& Caso : Casos) {
    SCOPED_TRACE(Caso.sNombre);
    // Read straight from the file, then the table read directly: its rows loaded after all.
    const QList<TSentencia> Sentencias = {
        {Caso.sSentencia, Caso.Campos},
        {QStringLiteral("SELECT COUNT(*) AS N, SUM(Cantidad) AS S FROM tB"), {"N", "S"}}};
    const QStringList Directas = Corre(Sentencias, false);
    EXPECT_GE(Directas.size(), 4);  // a row and the end of each statement at least
    EXPECT_EQ(Directas, Corre(Sentencias, true));
  }
}

}  // namespace
