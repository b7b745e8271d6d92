#pragma once
// TF_Erro: the module's error dialog. Translate() is the handler of every exception that
// escapes a guarded action (installed by DBSync): it asks the server for the text to show
// (quaro.pkg_erro_mensagem_erro) and keeps the raw text as technical information. Errors of
// the online accounting posting ("CTB_ONLINE") list the recorded inconsistencies instead.
//
// What the user reads is a sentence: the server's translation, or else the error's own message
// without libpq's severity prefix ("ERROR:  ") and SQLSTATE line, which only the technical text
// keeps. A lost or a failed connection is said in the user's language by the module itself.
#include <QDialog>
#include <exception>

class QAction;
class QMenu;
class QPlainTextEdit;
class QToolButton;

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* B_CopiaInformacoes = nullptr;   // "Copiar informações técnicas", beside OK
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;
    QString sMensagemTecnica;   // raw text of the last error shown

    void Translate(QObject* Sender, const std::exception& E);

    // The raw text of an error: the server's whole report for database errors.
    static QString textoTecnico(const std::exception& E);
    // The error's own message as a user reads it: without the severity prefix and the SQLSTATE
    // line; a database error's detail and hint on lines of their own.
    static QString textoParaUsuario(const std::exception& E);
    // The heading above the message: what happened, in the user's language.
    QString titulo() const;
    // The five lines put on the clipboard, each followed by CR LF.
    QString informacoesTecnicas() const;

    void SpeedButton1Click();
    // Fits the dialog to the message: never below its design size, taller (and, for very long
    // texts, wider) so that the whole message shows without a scroll bar while the screen allows.
    void ajustaTamanho();
    void Copiarinformaestcnicas1Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate_TF_Erro();
    void contabilizacaoOnline();
    QString conexaoPerdida();
    QString traduzNoServidor(const QString& texto, const std::exception& E);
    enum class Ocorrido { Operacao, ConexaoPerdida, SemConexao };
    Ocorrido m_ocorrido = Ocorrido::Operacao;
};

// The module-wide instance (created at library load, freed by LibExit).
extern TF_Erro* F_Erro;
