-- Sample data: stock movement types, warehouses, materials, suppliers.

-- incide_valor_custo / atribuir_valor_zero cover every combination the lookups check.
INSERT INTO quaro_mat.especie (codigo_especie, descricao, incide_valor_custo, atribuir_valor_zero) VALUES
 (1, 'Compra', 1, 0),
 (2, 'Ajuste de Estoque sem Valor', 1, 1),
 (3, 'Consumo Interno', 0, 0),
 (4, 'Transferência', 0, 0);

INSERT INTO quaro_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, especie_relacionada, codigo_especie,
       classificacao, operacao, ordem_servico, informar_ordem_servico) VALUES
 (10, 'Requisição de Material',                        'REQ', 3, 'R', 'S', 'N', 0),
 (11, 'Aplicação Direta',                              'APL', 3, 'R', 'S', 'N', 0),
 (12, 'Entrada por Balanço',                           'BAL', 2, 'E', 'E', 'N', 0),
 (13, 'Saída por Balanço',                             'BAL', 3, 'S', 'S', 'N', 0),
 (14, 'Devolução de Requisição',                       'REQ', 3, 'R', 'E', 'N', 0),
 (20, 'Devolução de Nota Fiscal de Entrada',           'NFD', 1, 'D', 'S', 'N', 0),
 (21, 'Cancelamento de Devolução de Nota de Entrada',  'NFD', 1, 'D', 'E', 'N', 0),
 (22, 'Cancelamento de Devolução de Nota de Saída',    'NFD', 1, 'D', 'S', 'N', 0),
 (23, 'Devolução de Venda',                            'NFD', 1, 'D', 'E', 'N', 0),
 (30, 'Baixa Automática por Faturamento',              'NFS', 3, 'V', 'S', 'N', 0),
 (31, 'Venda Direta de Sucata',                        'NFS', 1, 'V', 'S', 'N', 0),
 (40, 'Entrada por Nota Fiscal de Compra',             'NFE', 1, 'E', 'E', 'N', 0),
 (41, 'Ajuste de Entrada - Recepção Física',           'AJU', 2, 'E', 'E', 'N', 0),
 (42, 'Ajuste de Saída - Recepção Física',             'AJU', 3, 'S', 'S', 'N', 0),
 (43, 'Saída de Ajuste com Custo',                     'AJU', 1, 'S', 'S', 'N', 0),
 (50, 'Retorno de Material da Requisição',             'REQ', 3, 'E', 'E', 'N', 0),
 (51, 'Entrada de Requisição no Almoxarifado Destino', 'TRF', 4, 'T', 'E', 'N', 0),
 (60, 'Saída para OS de Manutenção Industrial',        'OS',  3, 'S', 'S', 'I', 1),
 (61, 'Saída para OS de Frota',                        'OS',  3, 'S', 'S', 'F', 1),
 (62, 'Saída para Manutenção sem OS',                  'MAN', 3, 'S', 'S', 'I', 0),
 (70, 'Transferência entre Almoxarifados',             'TRF', 4, 'T', 'S', 'N', 0);

INSERT INTO quaro_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo) VALUES
 (1, 'Almoxarifado Central', 1, 1),
 (2, 'Almoxarifado de Manutenção', 1, 1),
 (3, 'Almoxarifado Contagem', 2, 1),
 (4, 'Almoxarifado de Matéria-Prima', 3, 1),
 (5, 'Almoxarifado de Embalagens', 3, 1),
 (6, 'Pátio Rota Sul', 4, 1);

INSERT INTO quaro_mat.familia (codigo_familia, nome, codigo_almoxarifado) VALUES
 (1, 'Materiais de Manutenção', 2),
 (2, 'Materiais de Escritório', 1),
 (3, 'Matérias-Primas Alimentícias', 4),
 (4, 'Embalagens', 5),
 (5, 'Equipamentos de Proteção Individual', 1);

INSERT INTO quaro_mat.grupo (codigo_familia, codigo_grupo, nome, ativo, sequencial_linha) VALUES
 (1, 1, 'Rolamentos', 1, 3),
 (1, 2, 'Correias e Polias', 1, 3),
 (1, 3, 'Parafusos e Fixadores', 1, NULL),
 (2, 1, 'Papelaria', 1, NULL),
 (2, 2, 'Suprimentos de Informática', 1, NULL),
 (3, 1, 'Leite e Derivados', 1, 1),
 (3, 2, 'Carnes e Embutidos', 1, 2),
 (3, 3, 'Temperos e Condimentos', 1, NULL),
 (4, 1, 'Caixas de Papelão', 1, 4),
 (4, 2, 'Filmes e Sacos Plásticos', 1, NULL),
 (5, 1, 'Luvas', 1, NULL),
 (5, 2, 'Calçados de Segurança', 1, NULL),
 (5, 3, 'Uniformes Antigos', 0, NULL);

-- situacao D available, I inactive, B blocked. A material without warehouse uses its family's.
INSERT INTO quaro_mat.material (codigo_material, nome, codigo_familia, codigo_grupo, unidade, situacao, codigo_almoxarifado, codigo_barras) VALUES
 (1001, 'Rolamento Rígido de Esferas 6205 2RS', 1, 1, 'PC', 'D', NULL, '7891234500011'),
 (1002, 'Rolamento Autocompensador 22210 EK', 1, 1, 'PC', 'D', NULL, '7891234500028'),
 (1003, 'Rolamento de Rolos Cônicos 30206', 1, 1, 'PC', 'I', NULL, '7891234500035'),
 (1011, 'Correia em V A-48', 1, 2, 'PC', 'D', NULL, '7891234500042'),
 (1012, 'Polia de Alumínio 2 Canais 150 mm', 1, 2, 'PC', 'D', NULL, NULL),
 (1021, 'Parafuso Sextavado M10 x 40 Zincado', 1, 3, 'CT', 'D', NULL, '7891234500059'),
 (1022, 'Porca Sextavada M10 Zincada', 1, 3, 'CT', 'B', NULL, NULL),
 (2001, 'Papel Sulfite A4 75 g - Resma 500 folhas', 2, 1, 'RS', 'D', NULL, '7891234500066'),
 (2002, 'Caneta Esferográfica Azul', 2, 1, 'CX', 'D', NULL, '7891234500073'),
 (2011, 'Toner Impressora Laser 12A', 2, 2, 'UN', 'D', NULL, '7891234500080'),
 (2012, 'Mouse Óptico USB', 2, 2, 'UN', 'I', NULL, NULL),
 (3001, 'Leite Integral Cru Refrigerado', 3, 1, 'LT', 'D', NULL, NULL),
 (3002, 'Creme de Leite Pasteurizado 35%', 3, 1, 'KG', 'D', NULL, NULL),
 (3011, 'Pernil Suíno Congelado', 3, 2, 'KG', 'D', NULL, NULL),
 (3012, 'Tripa Natural Suína Calibre 32/34', 3, 2, 'MT', 'D', NULL, NULL),
 (3021, 'Pimenta do Reino Moída', 3, 3, 'KG', 'D', NULL, NULL),
 (4001, 'Caixa de Papelão Ondulado 40x30x20', 4, 1, 'UN', 'D', NULL, '7891234500097'),
 (4002, 'Caixa de Papelão Ondulado 60x40x40', 4, 1, 'UN', 'D', 4, '7891234500103'),
 (4011, 'Filme Stretch 500 mm x 25 micras', 4, 2, 'RL', 'D', NULL, '7891234500110'),
 (5001, 'Luva de Vaqueta Cano Curto', 5, 1, 'PR', 'D', NULL, '7891234500127'),
 (5002, 'Luva Nitrílica Descartável', 5, 1, 'CX', 'D', NULL, '7891234500134'),
 (5011, 'Botina de Segurança com Biqueira de Aço', 5, 2, 'PR', 'D', NULL, '7891234500141'),
 (5021, 'Jaleco de Brim (descontinuado)', 5, 3, 'UN', 'I', NULL, NULL);

INSERT INTO quaro_mat.motivo_bloqueio_material (id_motivo_bloqueio_material, descricao, tipo, ativo) VALUES
 (1, 'Aguardando Aprovação do Cadastro', 'B', 1),
 (2, 'Alteração de Cadastro em Análise', 'B', 1),
 (3, 'Bloqueio por Auditoria 2018 (desativado)', 'B', 0),
 (4, 'Liberação após Análise', 'L', 1);

INSERT INTO quaro_mat.fornecedor (codigo_fornecedor, razao_social, cnpj, id_entidade) VALUES
 (1, 'Rolamentos Minas Comércio Ltda', '56.789.012/0001-43', 301),
 (2, 'Papelaria Central do Vale Ltda', '67.890.123/0001-54', 302),
 (3, 'Laticínios Bom Pasto Ltda', '78.901.234/0001-65', 303),
 (4, 'Embalagens Sul Ltda', '89.012.345/0001-76', 304),
 (5, 'Secretaria da Fazenda do Estado de Minas Gerais', '16.907.746/0001-13', NULL);

INSERT INTO quaro_mat.opcao_devolucao_financeira (codigo, descricao, ordem) VALUES
 ('AB', 'Abatimento de Título', 1),
 ('TR', 'Gerar Título a Receber', 2),
 ('AD', 'Gerar Adiantamento', 3),
 ('OC', 'Gerar Ocorrência', 4),
 ('SD', 'Sem Devolução Financeira', 5);
