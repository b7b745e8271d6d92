-- Sample data: companies, users, chart of accounts, financial and sales master data.

INSERT INTO quaro.config_quaro (id_config_quaro, nome_instalacao, plano_contas_unificado,
       ativa_cad_produto_suprimento, utiliza_workflow, casas_decimais_quantidade, casas_decimais_valor,
       faixa_numerica_ativar, faixa_numerica_suprimento_ini, faixa_numerica_suprimento_fim,
       faixa_numerica_produto_ini, faixa_numerica_produto_fim,
       faixa_numerica_servico_ini, faixa_numerica_servico_fim)
VALUES (1, 'Grupo Vale do Aço / Serra Gaúcha', 1, 1, 1, 3, 2, 0, 1, 499999, 500000, 799999, 800000, 999999);

-- 1 head company, 2 its branch, 3 another company, 4 a company without parameter record.
INSERT INTO quaro_fis.empresa (codigo_empresa, razao_social, fantasia, cnpj, inscricao_estadual, cidade, uf, telefone, email) VALUES
 (1, 'Metalúrgica Vale do Aço Ltda', 'Vale do Aço', '12.345.678/0001-90', '062.307.904/0081', 'Ipatinga', 'MG', '(31) 3822-4500', 'compras@valedoaco.com.br'),
 (2, 'Metalúrgica Vale do Aço Ltda - Filial Contagem', 'Vale do Aço Contagem', '12.345.678/0002-71', '186.025.713/0099', 'Contagem', 'MG', '(31) 3351-2200', 'contagem@valedoaco.com.br'),
 (3, 'Alimentos Serra Gaúcha S.A.', 'Serra Gaúcha', '45.987.321/0001-05', '096/3058741', 'Caxias do Sul', 'RS', '(54) 3215-7700', 'suprimentos@serragaucha.com.br'),
 (4, 'Transportadora Rota Sul Ltda', 'Rota Sul', '08.456.129/0001-33', '110.042.496.118', 'Curitiba', 'PR', '(41) 3029-8800', 'adm@rotasul.com.br');

INSERT INTO quaro_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2);

-- bruno_lima works for Serra Gaúcha only; carla_mendes for the Vale do Aço companies;
-- the others (quaro_admin, ana_souza, diego_ferreira) are not restricted.
INSERT INTO quaro.usuario_empresa (usuario, codigo_empresa) VALUES
 ('bruno_lima', 3), ('carla_mendes', 1), ('carla_mendes', 2);

-- diego_ferreira only consults the parameters screen; carla_mendes may not delete anywhere.
INSERT INTO quaro.permissao_usuario (usuario, tela, no_insert, no_update, no_delete) VALUES
 ('diego_ferreira', 'PARAMETROS_MATERIAIS', 1, 1, 1),
 ('carla_mendes', '*', 0, 0, 1);

INSERT INTO quaro.processo_notificacao VALUES
 (1, 'Vendas'), (2, 'Compras'), (3, 'Manutenção'), (4, 'Recursos Humanos');

INSERT INTO quaro.auto_texto (id_auto_texto, nome, assunto, texto, id_processo_notificacao, ativo) VALUES
 (1, 'Convite de Cotação', 'Convite para cotação <numero_processo>', 'Prezado fornecedor, você foi convidado para a cotação <numero_processo>.', 2, 1),
 (2, 'Ordem de Compra Emitida', 'Ordem de compra <numero_ordem_compra>', 'Segue a ordem de compra <numero_ordem_compra>.', 2, 1),
 (3, 'Follow-up de Entrega', 'Entrega pendente', 'A entrega do pedido <numero_ordem_compra> está pendente.', 2, 1),
 (4, 'Monitoramento do Processo de Compra', 'Processos de compra em atraso', 'Existem processos de compra fora do prazo.', 2, 1),
 (5, 'Processo de Compra Web', 'Cotação web <numero_processo>', 'Acesse o portal para cotar o processo <numero_processo>.', 2, 1),
 (6, 'Aviso de Prazo de Entrega', 'Prazo de entrega próximo', 'O prazo de entrega da ordem <numero_ordem_compra> está próximo.', 2, 1),
 (7, 'Solicitação de Compra Aprovada', 'Solicitação aprovada', 'Sua solicitação de compra foi aprovada.', 2, 1),
 (8, 'Solicitação de Compra Reprovada', 'Solicitação reprovada', 'Sua solicitação de compra foi reprovada.', 2, 1),
 (9, 'Processo Liberado para Aprovação', 'Processo liberado', 'O processo <numero_processo> aguarda aprovação.', 2, 1),
 (10, 'Compra Aprovada', 'Compra aprovada', 'A ordem de compra <numero_ordem_compra> foi aprovada.', 2, 1),
 (11, 'Compra Reprovada', 'Compra reprovada', 'A ordem de compra <numero_ordem_compra> foi reprovada.', 2, 1),
 (12, 'Nota de Entrada Fechada', 'Nota de entrada fechada', 'A nota de entrada <numero_nota> foi fechada.', 2, 1),
 (20, 'Pedido de Venda Faturado', 'Pedido faturado', 'Seu pedido <numero_pedido> foi faturado.', 1, 1),
 (30, 'Aviso de Manutenção Preventiva', 'Manutenção preventiva', 'O equipamento <equipamento> tem manutenção programada.', 3, 1),
 (40, 'Aviso de Férias', 'Férias', 'Suas férias começam em <data>.', 4, 1);

-- Cost objects and commitments.
INSERT INTO quaro_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
 (10, 'Manutenção Industrial', 1),
 (20, 'Administrativo', 1),
 (30, 'Logística e Expedição', 1),
 (40, 'Produção - Linha de Laminação', 1),
 (50, 'Projeto Expansão 2019 (encerrado)', 0);

INSERT INTO quaro_ger.empenho (codigo_empenho, descricao) VALUES
 (1105, 'Adiantamentos a Fornecedores'),
 (1120, 'Adiantamentos a Fornecedores - Serra Gaúcha'),
 (3101, 'Materiais de Manutenção'),
 (3102, 'Materiais de Escritório'),
 (3103, 'Despesas Gerais');

-- Chart of accounts. Company 1 owns the tree; 2 (its branch) has one account of its own and
-- also uses the head company's accounts; 3 has its own small tree.
INSERT INTO quaro_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,
       codigo_conta_contabil_pai, ativa, possui_centro_custo, visivel_financeiro) VALUES
 (1000, 1, 1,    '1',          'ATIVO',                                     NULL, 1, 0, 1),
 (1001, 1, 11,   '1.1',        'ATIVO CIRCULANTE',                          1000, 1, 0, 1),
 (1002, 1, 1105, '1.1.05',     'Adiantamentos a Fornecedores',              1001, 1, 0, 1),
 (1003, 1, 1106, '1.1.06',     'Títulos a Receber - Devoluções',            1001, 1, 0, 1),
 (1004, 1, 1107, '1.1.07',     'Créditos de Devolução (desativada)',        1001, 0, 0, 1),
 (1100, 1, 2,    '2',          'PASSIVO',                                   NULL, 1, 0, 1),
 (1101, 1, 21,   '2.1',        'PASSIVO CIRCULANTE',                        1100, 1, 0, 1),
 (1102, 1, 2105, '2.1.05',     'ICMS Diferencial de Alíquota a Recolher',   1101, 1, 0, 1),
 (1103, 1, 2106, '2.1.06',     'DIFAL - Consumo por Centro de Custo',       1101, 1, 1, 1),
 (1104, 1, 2107, '2.1.07',     'DIFAL - Rateio Produção',                   1101, 1, 1, 1),
 (1105, 1, 2108, '2.1.08',     'DIFAL Antigo (desativada)',                 1101, 0, 0, 1),
 (1106, 1, 2199, '2.1.99',     'Provisões Internas (sem visão financeira)', 1101, 1, 0, 0),
 (1200, 1, 3,    '3',          'DESPESAS',                                  NULL, 1, 0, 1),
 (1201, 1, 31,   '3.1',        'DESPESAS OPERACIONAIS',                     1200, 1, 0, 1),
 (1202, 1, 3101, '3.1.01',     'Materiais de Manutenção',                   1201, 1, 1, 1),
 (1203, 1, 3102, '3.1.02',     'Materiais de Escritório',                   1201, 1, 1, 1),
 (1204, 1, 3103, '3.1.03',     'Despesas Gerais',                           1201, 1, 1, 1),
 (2000, 2, 1108, '1.1.08',     'Adiantamentos a Fornecedores - Contagem',   NULL, 1, 0, 1),
 (3000, 3, 100,  '1',          'ATIVO',                                     NULL, 1, 0, 1),
 (3001, 3, 1120, '1.1.20',     'Adiantamentos a Fornecedores',              3000, 1, 0, 1),
 (3002, 3, 1121, '1.1.21',     'Títulos a Receber - Devoluções',            3000, 1, 0, 1),
 (3003, 3, 2120, '2.1.20',     'ICMS DIFAL a Recolher',                     3000, 1, 0, 1);

-- 3101: one linked cost object (fixed); 3102 and 2106: several (chosen among them);
-- 3103 and 2107: cost centre without linked objects (any active object).
INSERT INTO quaro_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
 (1202, 10),
 (1203, 20), (1203, 30),
 (1103, 10), (1103, 40);

INSERT INTO quaro_fis.tipo_ligacao_energia (codigo, descricao) VALUES
 (1, 'Monofásica'), (2, 'Bifásica'), (3, 'Trifásica');
INSERT INTO quaro_fis.grupo_tensao_energia (codigo, descricao) VALUES
 (1, 'Grupo A - Alta Tensão'), (2, 'Grupo B - Baixa Tensão');

-- Entities of agents, employees and suppliers (ativa 0 = inactive).
INSERT INTO quaro_ven.entidade (id_entidade, razao_social, fantasia, cnpj_cpf, tipo_pessoa, cidade, uf, ativa) VALUES
 (101, 'Representações Minas Gerais Ltda', 'RepMinas', '23.456.789/0001-10', 'J', 'Belo Horizonte', 'MG', 1),
 (102, 'Costa & Filhos Representações Ltda', 'Costa Representações', '34.567.890/0001-21', 'J', 'Porto Alegre', 'RS', 1),
 (103, 'Sul Agenciamento Comercial Ltda', 'Sul Agenciamento', '45.678.901/0001-32', 'J', 'Florianópolis', 'SC', 0),
 (201, 'João Carlos da Silva', 'João Silva', '123.456.789-09', 'F', 'Ipatinga', 'MG', 1),
 (202, 'Maria Aparecida Oliveira', 'Maria Oliveira', '234.567.890-10', 'F', 'Caxias do Sul', 'RS', 1),
 (203, 'Pedro Henrique Santos', 'Pedro Santos', '345.678.901-21', 'F', 'Ipatinga', 'MG', 0),
 (301, 'Rolamentos Minas Comércio Ltda', 'Rolaminas', '56.789.012/0001-43', 'J', 'Betim', 'MG', 1),
 (302, 'Papelaria Central do Vale Ltda', 'Papelaria Central', '67.890.123/0001-54', 'J', 'Ipatinga', 'MG', 1),
 (303, 'Laticínios Bom Pasto Ltda', 'Bom Pasto', '78.901.234/0001-65', 'J', 'Bento Gonçalves', 'RS', 1),
 (304, 'Embalagens Sul Ltda', 'Embasul', '89.012.345/0001-76', 'J', 'Novo Hamburgo', 'RS', 1);

INSERT INTO quaro_ven.layout_exp (id_layout_exp, descricao, tipo, ativo) VALUES
 (1, 'Etiqueta Material 100x50 - Zebra', 'ZPL', 1),
 (2, 'Etiqueta Material 60x40 - Zebra', 'ZPL', 1),
 (3, 'Etiqueta Antiga 80x30 - Argox', 'PPLA', 0);

INSERT INTO quaro_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, ativa, categoria_default) VALUES
 (1, 'Devolução de Compra', 'D', 1, 1),
 (2, 'Devolução de Matéria-Prima', 'D', 1, 0),
 (3, 'Venda Normal', 'V', 1, 0),
 (4, 'Devolução Consignada (desativada)', 'D', 0, 0);

INSERT INTO quaro_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, cancelado) VALUES
 (1, 100, 'Tabela Padrão 2024', 0),
 (2, 200, 'Tabela de Devoluções', 0),
 (3, 300, 'Tabela Promocional 2019 (cancelada)', 1);

INSERT INTO quaro_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES
 (1, 1, 'À Vista'),
 (2, 30, '30 Dias'),
 (3, 3060, '30/60 Dias'),
 (4, 306090, '30/60/90 Dias');

INSERT INTO quaro_ven.linha (sequencial_linha, codigo_linha, descricao) VALUES
 (1, 10, 'Laticínios'),
 (2, 20, 'Embutidos e Carnes'),
 (3, 30, 'Peças de Reposição'),
 (4, 40, 'Embalagens');

INSERT INTO quaro_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
 (1, 'DP', 'Duplicata'),
 (2, 'NF', 'Nota Fiscal'),
 (3, 'AD', 'Adiantamento'),
 (4, 'BL', 'Boleto Bancário'),
 (5, 'RC', 'Recibo');

-- tipo N normal, D devolucao, C cancelamento.
INSERT INTO quaro_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES
 (1, 'Pagamento Normal', 'N'),
 (2, 'Abatimento por Devolução', 'D'),
 (3, 'Compensação de Adiantamento', 'N'),
 (4, 'Cancelamento de Título', 'C');

INSERT INTO quaro_fin.indice (codigo_indice, descricao, simbolo) VALUES
 (1, 'Real', 'R$'), (2, 'Dólar Americano', 'US$'), (3, 'Euro', '€');

INSERT INTO quaro_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES
 (1, 'Cobrança Bancária', 'CO'),
 (2, 'Carteira', 'CA'),
 (3, 'Cheque Pré-datado', 'CH'),
 (4, 'À Vista', 'AV'),
 (5, 'Depósito em Conta', 'DP');

-- Agent 3 belongs to an inactive entity.
INSERT INTO quaro_fin.representante (codigo_representante, razao_social, id_entidade) VALUES
 (1, 'Representações Minas Gerais Ltda', 101),
 (2, 'Costa & Filhos Representações Ltda', 102),
 (3, 'Sul Agenciamento Comercial Ltda', 103);

-- tipo_modificacao A abatimento, J juros.
INSERT INTO quaro_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_modificacao) VALUES
 (1, 'Abatimento por Devolução de Mercadoria', 'A'),
 (2, 'Desconto Comercial Concedido', 'A'),
 (3, 'Acréscimo de Juros por Atraso', 'J');

-- Employee 1003 belongs to an inactive entity.
INSERT INTO quaro_rh.funcionario (codigo_funcionario, nome, id_entidade, codigo_empresa, cargo) VALUES
 (1001, 'João Carlos da Silva', 201, 1, 'Comprador'),
 (1002, 'Maria Aparecida Oliveira', 202, 3, 'Coordenadora de Suprimentos'),
 (1003, 'Pedro Henrique Santos', 203, 1, 'Almoxarife');

INSERT INTO quaro_pcp.setor_industria (id_setor_industria, codigo_setor, descricao, ativo) VALUES
 (1, 10, 'Controle de Qualidade', 1),
 (2, 20, 'Recebimento de Materiais', 1),
 (3, 30, 'Expedição Antiga (desativado)', 0);

INSERT INTO quaro_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo, ativo) VALUES
 (1, 100, 'Aguardando Análise Laboratorial', 'B', 1),
 (2, 101, 'Lote em Quarentena', 'B', 1),
 (3, 102, 'Liberação de Lote', 'L', 1),
 (4, 103, 'Avaria no Transporte (desativado)', 'B', 0);
