#pragma once
// The settings of one company as a whole: read from the database (two companies in one statement),
// compared, copied into another company of the installation, written to a file and read back from
// one (the file's format: docs/parametros_json.md).
//
// A copy never writes around the editor's save: the target company's record is loaded into a
// record dataset of its own (TParametros_Materiais_Dados), the chosen values are put in it, the
// switches clear what they govern (U_Parametros_Materiais_Consistencia.h), the columns the editor
// shows beside a code are read again with the record's own statement, and the row is posted in one
// transaction: the 76 rules in their order (their refusal is returned, with the caption of the
// setting that caused it), the jobs kept in step, the chosen companion lists and the configuration
// row, one history entry. Before anything is written every code the copy brings is looked up in the
// target: a code of another company (account, warehouse, employee) or one the target does not know
// is reported and nothing is written. The InvoiceCare password is neither read nor carried.
#include "parameters/U_Parametros_Materiais_Historico.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <stdexcept>

class QWidget;

namespace transferencia_parametros {

// The tables as the change history names them; a list's key is "TABELA|", a setting's "TABELA|COLUNA".
inline const QString TabelaRegistro = QStringLiteral("PARAMETRO_MATERIAIS");
inline const QString TabelaConfiguracao = QStringLiteral("CONFIG_QUARO");
inline const QString ListaParticipantes = QStringLiteral("PARAMETRO_COTACAO_PARTICIPANTE");
inline const QString ListaUsuarios = QStringLiteral("PARAMETRO_MATERIAIS_USUARIO_CP");
inline const QString ListaCodBarras = QStringLiteral("MATERIAL_SAIDA_CODBARRAS");
inline const QString ListaBrc = QStringLiteral("GRUPO");
const QStringList& Listas();

// The version of the file this module writes; older ones are read and upgraded, newer ones refused.
constexpr int VersaoArquivo = 2;
// A file larger than this is not read.
constexpr qint64 TamanhoMaximoArquivo = 16 * 1024 * 1024;

// The record's settings: every column the editor's save writes, but the record's key, its company
// and the numbers of its jobs (the jobs follow the settings in the target).
const QStringList& ColunasDoRegistro();
// The configuration row's settings the editor edits (the numeric code ranges).
const QStringList& ColunasDaConfiguracao();

struct Conjunto {
    QVariant empresa;                     // the company's code (in its installation)
    QString razaoSocial, instalacao, usuario;
    QDateTime exportadoEm;                // of a file
    bool deArquivo = false;
    bool temRegistro = false;
    QVariant idRegistro;                  // the record's key (of the database read)
    // column -> the stored value as the history writes it (JSON text: 1, 1000.00,
    // 2024-03-15T00:00:00, a text), null when empty
    QMap<QString, QVariant> registro;
    QMap<QString, QVariant> configuracao;
    // coded column -> the code a user knows (a file's codes; looked up in the target by code)
    QMap<QString, QString> codigos;
    // list -> row key -> the row as a JSON object (keys as the history writes whole rows)
    QMap<QString, QMap<QString, QJsonObject>> listas;
};

// The refusal of a file: a clear sentence for the user, nothing written.
class ErroArquivo : public std::runtime_error {
public:
    explicit ErroArquivo(const QString& texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    const QString& texto() const { return m_texto; }

private:
    QString m_texto;
};

// Reads the companies' settings in one statement (those the login may not see are left out).
QMap<QString, Conjunto> Le(const QList<QVariant>& empresas);

// Reads a file's text: format, version (an older one upgraded), every column and value checked
// against the types `catalogo` knows. Throws ErroArquivo.
Conjunto LeArquivo(const QByteArray& texto, const TCatalogoHistorico& catalogo);
Conjunto LeArquivo(const QString& caminho, const TCatalogoHistorico& catalogo);
// The file of a company's settings; `catalogo` gives the captions and the codes (its descriptions
// are read here).
QByteArray ParaArquivo(const Conjunto& conjunto, TCatalogoHistorico& catalogo);
void GravaArquivo(const QString& caminho, const QByteArray& texto);

// One line of a comparison: a setting, or a row of a companion list.
struct Item {
    QString tabela, coluna, linha;   // linha: the list row's key
    QString escolha;                 // what ticking it copies: "TABELA|COLUNA" or the whole list "TABELA|"
    QString legenda;
    QStringList paginas;             // the editor's pages that lead to it
    QString origem, destino;         // as the editor shows them
    bool igual = true;
};
// Every setting and every list row of both sides, in the order of the columns; reads the codes'
// descriptions (one statement). `editor` gives the pages of the companion lists.
QList<Item> Compara(const Conjunto& origem, const Conjunto& destino, TCatalogoHistorico& catalogo,
                    QWidget* editor = nullptr);


// A code the copy brings that the target cannot take.
struct Pendencia {
    QString escolha, legenda, codigo, motivo;
};

// Looks every code of `origem` up in the target company (one statement): by the code a user knows
// for a file, by the stored value otherwise. The codes found take the target's stored values; each
// one the target cannot take is returned (and left out of `origem`). Only the settings and lists of
// `escolhas` are looked up (all when empty).
QList<Pendencia> Resolve(Conjunto& origem, const QVariant& empresaDestino, TCatalogoHistorico& catalogo,
                         const QSet<QString>& escolhas = {});

struct Resultado {
    bool aprovado = false;    // every check and rule passed
    bool gravado = false;     // and it was committed (not for a check only)
    QList<Pendencia> pendencias;
    int regra = 0;            // the rule that refused, 0 for none
    QString recusa;           // the refusal's message
    QString legendaRecusa;    // the caption of the setting that caused it
    // Every problem in sentences, one a line (empty when it passed).
    QString mensagem() const;
};

struct Opcoes {
    bool somenteConfere = false;   // everything runs, then the transaction is rolled back
    QWidget* editor = nullptr;     // the editor whose controls name the settings of a refusal
};

// Copies the chosen settings of `origem` into the target company (its record is created when it has
// none). A refused check or rule is returned; a database error (a right the login lacks, a value the
// table refuses) goes on as an exception after the rollback.
Resultado Copia(const Conjunto& origem, const QVariant& empresaDestino, const QSet<QString>& escolhas,
                TCatalogoHistorico& catalogo, const Opcoes& opcoes = {});

// Every setting and list a set has (what "copy everything" chooses).
QSet<QString> TodasAsEscolhas(const Conjunto& conjunto);

// The host's command line, for rollouts to many companies: a company's settings written to a file,
// or a file's settings checked against a company (everything a copy runs, then rolled back) or
// copied into it. Every message, one a line, goes to `diz`; the result is the process's exit code.
enum class Operacao { Exporta, Importa, Confere };
enum CodigoDeSaida {
    SaidaOk = 0,            // written, or checked and nothing in the way
    SaidaArquivo = 4,       // the file could not be read or written, or it was refused as a file
    SaidaRecusada = 5,      // a check or a rule refused it (or the company has no record): nothing written
    SaidaBanco = 6,         // the database refused it (a right the login lacks): nothing written
};
int LinhaDeComando(Operacao operacao, const QString& caminho, const QVariant& empresa, QWidget* editor,
                   const std::function<void(const QString&)>& diz);

} // namespace transferencia_parametros
