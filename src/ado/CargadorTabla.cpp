/*
 * Copies one table into an in-memory SQLite database, or streams its rows to a caller without
 * storing them. The table comes from a single Jet file, or from the head office's file and each
 * branch's file, consolidated. AbreLectores opens one reader per file and adds up their declared
 * rows. RecorreFilas decodes rows on a second thread through a TCanalFilas, finds the wanted
 * columns by name in each file, maps them by the consolidation's rules and hands runs of rows to a
 * callback. CargaFuentes declares the table through CreaTabla and inserts those runs inside one
 * transaction, which it rolls back on any exception.
 */
#include "ado/CargadorTabla.h"

#include "ado/ArchivoMdb.h"
#include "ado/CanalFilas.h"
#include "ado/ErrorADO.h"
#include "ado/LectorTabla.h"
#include "ado/MapeoConsolidado.h"
#include "ado/Plataforma.h"
#include "ado/SentenciaSQLite.h"

#include <sqlite3.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace ado {
namespace {

// Progress is reported each time the row count crosses a multiple of this: with runs of 32, going
// from 16352 to 16384 rows crosses it once.
constexpr qint64 CC_FILAS_POR_AVISO = 16384;
// A table of this many rows starts a run that will take memory worth faulting in early.
constexpr qint64 CC_FILAS_DE_TABLA_GRANDE = 65536;
// Rows per INSERT: one statement step per run of rows instead of one per row. Within the
// 999 parameters that every SQLite build accepts.
constexpr int CC_FILAS_POR_INSERCION = 32;
// The rows per INSERT are clamp(999 / columns, 1, 32): 10 columns give 99, cut to 32; 40 columns
// give 24.
constexpr int CC_PARAMETROS = 999;
// Rows a reader of the table's values gets at a time.
constexpr size_t CC_FILAS_POR_LECTURA = 256;

// Turns any SQLite failure of a statement without results into EErrorADO carrying SQLite's own
// message.
void Ejecuta(sqlite3* db, const char* pSQL) {
  if (sqlite3_exec(db, pSQL, nullptr, nullptr, nullptr) != SQLITE_OK)
    throw EErrorADO(CC_ERROR_CONSULTA, QString::fromUtf8(sqlite3_errmsg(db)));
}

PSentencia Prepara(sqlite3* db, const QString& sSQL) {
  sqlite3_stmt* p = nullptr;
  // The UTF-8 temporary lives until the end of this full expression, so it is valid for the whole
  // prepare; -1 lets SQLite read up to the terminator.
  if (sqlite3_prepare_v2(db, sSQL.toUtf8().constData(), -1, &p, nullptr) != SQLITE_OK)
    throw EErrorADO(CC_ERROR_CONSULTA, QString::fromUtf8(sqlite3_errmsg(db)));
  return PSentencia(p);
}

void Enlaza(sqlite3_stmt* pSentencia, int nParametro, const TCelda& Celda) {
  switch (Celda.eClase) {
    case TClaseCelda::Nulo: sqlite3_bind_null(pSentencia, nParametro); break;
    case TClaseCelda::Entero: sqlite3_bind_int64(pSentencia, nParametro, Celda.nEntero); break;
    case TClaseCelda::Real: sqlite3_bind_double(pSentencia, nParametro, Celda.dReal); break;
    case TClaseCelda::Texto:
      // SQLITE_STATIC means SQLite keeps pointers to the cell's bytes, so the cells must stay
      // alive until the step; Inserta steps right after binding, inside the same callback.
      sqlite3_bind_text(pSentencia, nParametro, Celda.sDatos.data(), int(Celda.sDatos.size()), SQLITE_STATIC);
      break;
    case TClaseCelda::Blob:
      sqlite3_bind_blob(pSentencia, nParametro, Celda.sDatos.data(), int(Celda.sDatos.size()), SQLITE_STATIC);
      break;
  }
}

// Where each of the loaded table's columns is in a file's rows; a file that lacks one is refused.
std::vector<int> PosicionesColumnas(const TLectorTabla& Lector, const QStringList& Nombres, const QString& sRuta) {
  std::vector<int> Posiciones;
  const QList<TColumnaJet>& Columnas = Lector.Columnas();
  for (const QString& sNombre : Nombres) {
    // Case-insensitive linear search; the first column with a matching name wins, and positions
    // follow the order of Nombres, not the file's.
    qsizetype i = 0;
    while (i < Columnas.size() && Columnas[i].sNombre.compare(sNombre, Qt::CaseInsensitive) != 0) ++i;
    // Reaching the end means no column matched, so the file cannot supply this column.
    if (i == Columnas.size())
      throw EErrorADO(CC_ERROR_CONSULTA, QStringLiteral("La tabla \"%1\" de la base de datos \"%2\" no tiene la columna \"%3\".")
                                             .arg(Lector.Nombre(), sRuta, sNombre));
    Posiciones.push_back(int(i));
  }
  return Posiciones;
}

}  // namespace

// Each inner double quote is doubled, so a"b becomes "a""b".
QString NombreSqlite(const QString& sNombre) {
  QString s = sNombre;
  return u'"' + s.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Any Jet type not listed here is stored as BLOB.
QString TipoSqlite(int nTipoJet) {
  switch (nTipoJet) {
    case CC_JET_BOOLEANO:
    case CC_JET_BYTE:
    case CC_JET_ENTERO:
    case CC_JET_LARGO: return QStringLiteral("INTEGER");
    case CC_JET_MONEDA: return QStringLiteral("CURRENCY");
    case CC_JET_NUMERICO: return QStringLiteral("DECIMAL");
    case CC_JET_SIMPLE:
    case CC_JET_DOBLE: return QStringLiteral("REAL");
    case CC_JET_FECHA: return QStringLiteral("DATETIME");
    case CC_JET_TEXTO:
    case CC_JET_MEMO:
    case CC_JET_GUID: return QStringLiteral("TEXT COLLATE JET");
    default: return QStringLiteral("BLOB");
  }
}

namespace {

// Rows of the files in order, as one table named after the first file's spelling and shaped
// as the first file defines it. nEmpresa is 0 for a file read alone.
struct TFuente {
  // Not owned here; the caller keeps the file open for the whole load.
  TArchivoMdb* pArchivo;
  qint64 nEmpresa;
};

// Archivos must be the head office's file followed by one file per branch, in the order of
// Sucursales: branch i pairs with Archivos[i + 1].
std::vector<TFuente> FuentesDe(const std::vector<TArchivoMdb*>& Archivos, const TConsolidacionJet* pConsolidacion) {
  if (!pConsolidacion) return {{Archivos.front(), 0}};
  std::vector<TFuente> Fuentes{{Archivos.front(), pConsolidacion->nEmpresa}};
  for (qsizetype i = 0; i < pConsolidacion->Sucursales.size(); ++i)
    Fuentes.push_back({Archivos[size_t(i) + 1], pConsolidacion->Sucursales[i].nEmpresa});
  return Fuentes;
}

// The files' readers of the table; refused when a file lacks it or its name is SQLite's.
struct TLecturaTabla {
  std::vector<std::unique_ptr<TLectorTabla>> Lectores;
  qint64 nTotal = 0;  // rows declared
  QString sNombre;    // the first file's spelling
};

// Readers are opened for every file before anything is written, so a missing or reserved table
// throws before any transaction starts.
TLecturaTabla AbreLectores(const std::vector<TFuente>& Fuentes, const QString& sTabla) {
  TLecturaTabla Lectura;
  for (const TFuente& Fuente : Fuentes) {
    TArchivoMdb& Archivo = *Fuente.pArchivo;
    const TEntradaTabla* pEntrada = Archivo.Entrada(sTabla);
    if (!pEntrada)
      throw EErrorADO(CC_ERROR_CONSULTA,
                      QStringLiteral("La tabla \"%1\" no existe en la base de datos \"%2\".").arg(sTabla, Archivo.Ruta()));
    // SQLite reserves names starting with "sqlite_" for its own tables, so CREATE TABLE would fail
    // on them.
    if (pEntrada->sNombre.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive))
      throw EErrorADO(CC_ERROR_CONSULTA,
                      QStringLiteral("La tabla \"%1\" de la base de datos \"%2\" no se puede leer: los nombres que "
                                     "empiezan por \"sqlite_\" están reservados.")
                          .arg(pEntrada->sNombre, Archivo.Ruta()));
    Lectura.Lectores.push_back(std::make_unique<TLectorTabla>(Archivo, *pEntrada));
    // The declared total is used only for progress and for the large-table threshold; the actual
    // count can differ.
    Lectura.nTotal += Lectura.Lectores.back()->FilasDeclaradas();
  }
  Lectura.sNombre = Lectura.Lectores.front()->Nombre();
  return Lectura;
}

// Hands the rows of Nombres (mapped by the consolidation's rules) to Recibe in runs of at
// most nPorVez, in the files' order; decoding runs on a second thread meanwhile. Returns the
// rows read.
qint64 RecorreFilas(TLecturaTabla& Lectura, const std::vector<TFuente>& Fuentes, const TConsolidacionJet* pConsolidacion,
                    const QStringList& Nombres, size_t nPorVez, const TConexionADO::TProgresoCarga& Progreso,
                    const std::function<void(const TCelda* pFilas, size_t nFilas)>& Recibe) {
  // call_once makes this happen once per process, for the first large table; the byte count is the
  // sum of that call's file sizes.
  if (Lectura.nTotal >= CC_FILAS_DE_TABLA_GRANDE) {
    static std::once_flag Adelantada;
    std::call_once(Adelantada, [&] {
      qint64 nBytes = 0;
      for (const TFuente& Fuente : Fuentes) nBytes += Fuente.pArchivo->Tamano();
      AdelantaMemoria(nBytes);
    });
  }
  auto Avisa = [&](qint64 nFilas, qint64 nDe) {
    if (Progreso) Progreso(Lectura.sNombre, nFilas, nDe);
  };
  Avisa(0, Lectura.nTotal);
  // The producer runs on the channel's thread and captures locals by reference; Canal is declared
  // after them, so it is destroyed before they are.
  TCanalFilas Canal(size_t(Nombres.size()), [&](TCanalFilas& Salida) {
    std::vector<TCelda> Auxiliares(size_t(Nombres.size()));
    for (size_t f = 0; f < Lectura.Lectores.size(); ++f) {
      TLectorTabla& Lector = *Lectura.Lectores[f];
      // Positions are found per file, since each file may order its columns differently.
      const std::vector<int> Posiciones = PosicionesColumnas(Lector, Nombres, Fuentes[f].pArchivo->Ruta());
      std::optional<TMapeoConsolidado> Mapeo;
      // Each file gets its own mapping, built from its index, the number of files, its company
      // number and the head office's.
      if (pConsolidacion)
        Mapeo.emplace(pConsolidacion->Reglas, Lectura.sNombre, Nombres, int(f), int(Fuentes.size()),
                      Fuentes[f].nEmpresa, pConsolidacion->nEmpresa);
      while (Lector.Siguiente()) {
        const std::vector<TCelda>& Celdas = Lector.Celdas();
        TCelda* pFila = Salida.NuevaFila();
        for (size_t i = 0; i < Posiciones.size(); ++i) {
          const TCelda& Celda = Celdas[size_t(Posiciones[i])];
          pFila[i] = Mapeo ? Mapeo->Mapea(i, Celda, Auxiliares[i]) : Celda;
        }
      }
    }
  });
  qint64 nFilas = 0;
  const TCelda* pFilas = nullptr;
  // The loop ends when the channel returns zero rows, after the producer has finished every file.
  while (const size_t nRecibidas = Canal.Siguientes(pFilas, nPorVez)) {
    Recibe(pFilas, nRecibidas);
    const qint64 nAntes = nFilas;
    nFilas += qint64(nRecibidas);
    // If the declared count was too low, say 10000 declared but 16384 read, the total shown
    // becomes 16384 instead of falling behind the count.
    if (nFilas / CC_FILAS_POR_AVISO != nAntes / CC_FILAS_POR_AVISO) Avisa(nFilas, std::max(Lectura.nTotal, nFilas));
  }
  // The final report sets done equal to total, so progress always ends complete.
  Avisa(nFilas, nFilas);
  return nFilas;
}

// The table's columns as db declares them: the ones asked for (the first one when none of
// them is the table's, so its rows are there to count); all of them without Pedidas.
TTablaCargada CreaTabla(sqlite3* db, const TLecturaTabla& Lectura, const TColumnasCargadas& Pedidas,
                        QStringList& Nombres) {
  TTablaCargada Cargada;
  QStringList Definiciones;
  const QList<TColumnaJet>& Columnas = Lectura.Lectores.front()->Columnas();
  for (const TColumnaJet& Columna : Columnas) Cargada.todas.insert(Columna.sNombre.toUpper());
  // True when columns were asked for but the table has none of them.
  const bool bNinguna = Pedidas && !Pedidas->intersects(Cargada.todas);
  for (const TColumnaJet& Columna : Columnas) {
    const QString sClave = Columna.sNombre.toUpper();
    // When bNinguna is set, only the first column is kept, while Nombres is still empty. For
    // example, asking for {X} on columns A,B keeps A and skips B. Callers must pass an empty
    // Nombres.
    if (Pedidas && !Pedidas->contains(sClave) && !(bNinguna && Nombres.isEmpty())) continue;
    Cargada.cargadas.insert(sClave);
    Nombres << Columna.sNombre;
    Definiciones << NombreSqlite(Columna.sNombre) + u' ' + TipoSqlite(Columna.nTipo);
  }
  Ejecuta(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(NombreSqlite(Lectura.sNombre), Definiciones.join(u','))
                  .toUtf8().constData());
  Cargada.sNombre = Lectura.sNombre;
  return Cargada;
}

TTablaCargada CargaFuentes(const std::vector<TFuente>& Fuentes, const TConsolidacionJet* pConsolidacion, sqlite3* db,
                           const QString& sTabla, const TColumnasCargadas& Pedidas,
                           const TConexionADO::TProgresoCarga& Progreso) {
  TLecturaTabla Lectura = AbreLectores(Fuentes, sTabla);
  // CREATE TABLE runs inside the transaction, so a rollback also removes the table.
  Ejecuta(db, "BEGIN");
  try {
    QStringList Nombres;
    TTablaCargada Cargada = CreaTabla(db, Lectura, Pedidas, Nombres);
    // For three columns this gives "(?,?,?)".
    const QString sFila = u'(' + QStringList(Nombres.size(), QStringLiteral("?")).join(u',') + u')';
    const int nPorInsercion = std::clamp(CC_PARAMETROS / std::max(int(Nombres.size()), 1), 1, CC_FILAS_POR_INSERCION);
    const QString sInserta = QStringLiteral("INSERT INTO %1 VALUES ").arg(NombreSqlite(Lectura.sNombre));
    PSentencia Insercion = Prepara(db, sInserta + sFila);
    // Full runs use the multi-row statement; a run of any other size goes through the one-row
    // statement, row by row. For example, 100 rows in runs of 32, 32, 32 and 4 make three
    // multi-row steps and four one-row steps.
    PSentencia InsercionVarias = Prepara(db, sInserta + QStringList(nPorInsercion, sFila).join(u','));
    // Rows keep their order: a run fills the statement's rows in turn.
    const size_t nColumnas = size_t(Nombres.size());
    auto Inserta = [&](sqlite3_stmt* pSentencia, const TCelda* pFilas, size_t nCeldas) {
      for (size_t i = 0; i < nCeldas; ++i) Enlaza(pSentencia, int(i) + 1, pFilas[i]);
      if (sqlite3_step(pSentencia) != SQLITE_DONE) throw EErrorADO(CC_ERROR_CONSULTA, QString::fromUtf8(sqlite3_errmsg(db)));
      // The reset lets the same statement step again with the next run's bindings.
      sqlite3_reset(pSentencia);
    };
    RecorreFilas(Lectura, Fuentes, pConsolidacion, Nombres, size_t(nPorInsercion), Progreso,
                 [&](const TCelda* pFilas, size_t nRecibidas) {
                   if (nRecibidas == size_t(nPorInsercion)) {
                     Inserta(InsercionVarias.get(), pFilas, nRecibidas * nColumnas);
                   } else {
                     for (size_t f = 0; f < nRecibidas; ++f) Inserta(Insercion.get(), pFilas + f * nColumnas, nColumnas);
                   }
                 });
    Insercion.reset();
    InsercionVarias.reset();
    Ejecuta(db, "COMMIT");
    return Cargada;
  } catch (...) {
    // The ROLLBACK result is ignored so the original exception is the one rethrown.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace

TTablaCargada CargaTabla(const std::vector<TArchivoMdb*>& Archivos, const TConsolidacionJet* pConsolidacion, sqlite3* db,
                         const QString& sTabla, const TColumnasCargadas& columnas,
                         const TConexionADO::TProgresoCarga& Progreso) {
  return CargaFuentes(FuentesDe(Archivos, pConsolidacion), pConsolidacion, db, sTabla, columnas, Progreso);
}

// Runs without a transaction. cargadas is cleared and bSinFilas set, so a caller can tell that no
// rows or columns were copied, though every column is declared.
TTablaCargada CreaTablaSinFilas(const std::vector<TArchivoMdb*>& Archivos, const TConsolidacionJet* pConsolidacion,
                                sqlite3* db, const QString& sTabla) {
  const TLecturaTabla Lectura = AbreLectores(FuentesDe(Archivos, pConsolidacion), sTabla);
  QStringList Nombres;
  TTablaCargada Cargada = CreaTabla(db, Lectura, TColumnasCargadas(), Nombres);
  Cargada.cargadas.clear();
  Cargada.bSinFilas = true;
  return Cargada;
}

// Nothing is written to SQLite; rows arrive in runs of at most 256 through the same decoding and
// mapping path that CargaTabla uses.
qint64 LeeTabla(const std::vector<TArchivoMdb*>& Archivos, const TConsolidacionJet* pConsolidacion, const QString& sTabla,
                const QStringList& Nombres, const TConexionADO::TProgresoCarga& Progreso,
                const std::function<void(const TCelda* pFilas, size_t nFilas)>& Recibe) {
  const std::vector<TFuente> Fuentes = FuentesDe(Archivos, pConsolidacion);
  TLecturaTabla Lectura = AbreLectores(Fuentes, sTabla);
  return RecorreFilas(Lectura, Fuentes, pConsolidacion, Nombres, CC_FILAS_POR_LECTURA, Progreso, Recibe);
}

}  // namespace ado
