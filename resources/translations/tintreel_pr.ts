<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>Salvar como</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>A/D</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>%1 foi salvo, mas nem todos os metadados da foto foram mantidos: %2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>IDS_SPLIT</source>
        <translation>Dividido</translation>
    </message>
    <message>
        <source>IDS_LABEL_BEFORE</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>IDS_LABEL_AFTER</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>%1 está danificada (%2): é mostrada até onde foi possível lê-la.</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>Foto danificada</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>%1 está danificada: uma parte da imagem não pôde ser lida e foi preenchida. Guardá-la mesmo assim?</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>Perfil de reprodução de cores</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>Modos de cor</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>IDS_SPECIAL</source>
        <translation>Especial</translation>
    </message>
    <message>
        <source>IDS_FILMGRAIN</source>
        <translation>Granulação do filme</translation>
    </message>
    <message>
        <source>IDS_INTENSITY</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>IDS_SIZE</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>Filme positivo colorido</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>Filme negativo colorido</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>Filme preto e branco</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>Filme com processamento cruzado</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>Contraste alto</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>Contraste médio-alto</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>Contraste médio-baixo</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>Contraste baixo</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>Saturação alta</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>Saturação média-alta</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>Saturação média-baixa</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>Saturação baixa</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>Preto e branco</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>Viragem - Sulfato férrico</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>Viragem - Ouro</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_4</source>
        <translation>Viragem - Selênio</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_5</source>
        <translation>Viragem - Sépia terra</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_6</source>
        <translation>Viragem - Sépia ouro</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>Viragem - Sépia</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>Sem granulação</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>Perfil de cor atual</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_1</source>
        <translation>Kodak Ektachrome 100VS</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_2</source>
        <translation>Kodak Ektachrome 25</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_3</source>
        <translation>Kodak Ektachrome 64</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_4</source>
        <translation>Kodak Ektachrome 200</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_5</source>
        <translation>Fuji Astia 100F</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_6</source>
        <translation>Fuji Provia 100F</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_7</source>
        <translation>Fuji Velvia 50</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_8</source>
        <translation>Generic Fuji Astia 100VS</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_9</source>
        <translation>Generic Kodak Ektachrome 100VS</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_10</source>
        <translation>Generic Kodak Ektachrome 64</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_11</source>
        <translation>Generic Fuji Provia 100F</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_12</source>
        <translation>Generic Fuji Velvia 100</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGATIVE_FILM_1</source>
        <translation>Kodak Portra 160NC</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGATIVE_FILM_2</source>
        <translation>Kodak Portra 160VC</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGATIVE_FILM_3</source>
        <translation>Fuji Superia Reala 100</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGATIVE_FILM_4</source>
        <translation>Fuji Superia X-tra 800</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGATIVE_FILM_5</source>
        <translation>Fuji Superia HG 1600</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_1</source>
        <translation>Kodak BW 400CN</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_2</source>
        <translation>Kodak Tri-X 400</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_3</source>
        <translation>Kodak T-Max 3200</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_4</source>
        <translation>Fuji Neopan Acros 100</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_5</source>
        <translation>Ilford Pan F Plus 50</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_6</source>
        <translation>Ilford XP2</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_7</source>
        <translation>Ilford Delta 400</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_8</source>
        <translation>Ilford HP5 Plus 400</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_9</source>
        <translation>Ilford HPS 800</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM_1</source>
        <translation>Kodak Elite 100</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM_2</source>
        <translation>Fuji Superia 200</translation>
    </message>
    <message>
        <source>IDS_STRENGTH</source>
        <translation>Força</translation>
    </message>
    <message>
        <source>IDS_FILM_FORMAT</source>
        <translation>Formato do filme</translation>
    </message>
    <message>
        <source>IDS_FORMAT_AUTOMATIC</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>IDS_FORMAT_35MM</source>
        <translation>35 mm</translation>
    </message>
    <message>
        <source>IDS_FORMAT_6X6</source>
        <translation>6×6 cm</translation>
    </message>
    <message>
        <source>IDS_FORMAT_4X5</source>
        <translation>4×5 polegadas</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Frame</source>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Ou</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Arraste as suas fotos para cá</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>Antes / Depois</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Perguntas frequentes sobre o produto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contatar o atendimento ao cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>IDS_BATCH</source>
        <translation>Processamento em lote...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>As alterações serão perdidas se não forem salvas.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>As alterações em %1 fotos serão perdidas se não forem salvas.</translation>
    </message>
    <message>
        <source>IDS_SPLIT_VIEW</source>
        <translation>Vista dividida</translation>
    </message>
    <message>
        <source>IDS_LOOKS_BROWSER</source>
        <translation>Pré-visualização de filmes</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOP_QUESTION</source>
        <translation>Um processamento em lote ainda está em andamento. Interrompê-lo e fechar o Tintreel?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>Todos os filmes</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>Retrato quente</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>Diapositivo vibrante</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>Preto e branco clássico</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>Cópia em sépia</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>Processamento cruzado suave</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>Salvar o visual desta foto como predefinição</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>Predefinição integrada</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>Arquivos de predefinições ignorados porque não foi possível lê-los: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>Nome da predefinição:</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>O nome de uma predefinição deve ter de 1 a 80 caracteres.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>Salvar predefinição</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>"%1" é o nome de uma predefinição integrada. Escolha outro nome.</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>Já existe uma predefinição chamada "%1". Substituir o visual dela?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>Não foi possível alterar a predefinição: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>Renomear predefinição</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>Excluir a predefinição "%1"?</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>Exportar predefinição</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>Importar predefinição</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>Predefinições do Tintreel (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>Não foi possível exportar a predefinição: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>Não foi possível importar a predefinição: %1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>Salvando %1…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>Processamento em lote</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>Manter os metadados das fotos (câmera, data, local, palavras-chave)</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>IDS_BATCH_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_BATCH_QUALITY</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK</source>
        <translation>Visual:</translation>
    </message>
    <message>
        <source>IDS_BATCH_PHOTOS</source>
        <translation>Fotos:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUFFIX</source>
        <translation>Adicionado a cada nome:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>O visual da foto exibida</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>Todas as fotos da tira (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>As fotos selecionadas (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>Por exemplo: %1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>Pasta do processamento em lote</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1: seu arquivo substituiria uma das fotos</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1: seu arquivo %2 substituiria o de outra foto</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>%1 dos arquivos a gravar já existem:
%2
Substituí-los ou ignorar essas fotos?</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>Substituir todos</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>Não é possível criar a pasta "%1".</translation>
    </message>
    <message>
        <source>IDS_BATCH_WRITING</source>
        <translation>Processando %1…</translation>
    </message>
    <message>
        <source>IDS_BATCH_WARNING</source>
        <translation>%1: gravado, mas %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_FAILED</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUMMARY</source>
        <translation>%1 de %2 fotos gravadas.</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>%1 ignoradas porque seus arquivos já existem.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>Cancelado: %1 fotos não processadas.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>Parando após as fotos em andamento…</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>não foi possível ler: o JPEG tem mais de %1 varreduras</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>não foi possível ler: o PNG termina no meio dos dados da imagem</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>não foi possível ler: um bloco PNG é mais longo que o arquivo</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>não foi possível ler: o bloco %1 do PNG está danificado (a soma de verificação não confere)</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>não foi possível ler: um bloco ou faixa do TIFF é maior que %1 MB</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>não foi possível ler: a estrutura do TIFF está danificada (%1)</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>não foi possível ler: falha inesperada</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>uma pasta, não uma imagem</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>não é uma imagem, ou é de um tipo que não pode ser lido</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>não é um JPEG CMYK</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>nenhum diretório de imagem</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>memória insuficiente para a imagem</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>memória insuficiente para começar a lê-la</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>%1 × %2 pixels excedem os %3 megapixels que uma imagem pode ter</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>o arquivo excede os %1 GiB que um arquivo RAW pode ter</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>falha inesperada</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>o LibRaw parou neste arquivo: %1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>o LibRaw não consegue revelar este arquivo RAW: %1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>não foi possível iniciar o processo auxiliar do LibRaw: %1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>o processo auxiliar usou mais de %1 s de tempo de processador</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>o processo auxiliar fez uma chamada de sistema proibida pela sua sandbox</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>o processo auxiliar terminou com o status %1</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>o processo auxiliar deu uma resposta ilegível ou foi encerrado à força</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>o processo auxiliar recebeu uma solicitação que não consegue ler</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>o processo auxiliar não devolveu uma imagem completa</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>a lista de opcodes do arquivo anuncia mais opcodes do que o arquivo contém</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>não é um arquivo RAW, ou é curto demais para ser um</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>a visualização incorporada não pode ser decodificada</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>o arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>o arquivo termina antes dos dados do sensor</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>o arquivo não contém dados do sensor</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>os dados do sensor terminam antes do esperado</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>sem tamanho de imagem</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>dados corrompidos na posição %1</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>memória insuficiente para o codificador PNG</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>não foi possível incorporar o perfil de cor</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>não foi possível gravar os metadados</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>um pacote XMP de %1 MB foi ignorado</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>o arquivo de saída substituiria o de entrada</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>memória insuficiente para aplicar o visual do filme</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>o mecanismo de filme recusou a imagem (código %1)</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>nem todos os metadados da foto foram mantidos: %1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>o nome de uma predefinição deve ter de 1 a 80 caracteres</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>já existe outra predefinição chamada &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>nenhuma predefinição sua se chama &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>nenhuma predefinição se chama &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>&quot;%1&quot; é uma predefinição integrada</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>maior do que uma predefinição pode ser (%1 bytes)</translation>
    </message>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>não é texto JSON (%1 no byte %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>não é um objeto JSON</translation>
    </message>
    <message>
        <source>not a Tintreel look preset (no &quot;%1&quot; version)</source>
        <translation>não é uma predefinição de visual do Tintreel (sem o campo &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>criada por uma versão mais recente do Tintreel (versão da predefinição %1; esta lê até a %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>&quot;%1&quot; não é um nome de 1 a %2 caracteres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>&quot;%1&quot; deve ser %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>um número inteiro de %1 a %2</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>o nome de um dos 28 filmes, ou &quot;none&quot;</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>&quot;film&quot;, &quot;none&quot; ou uma granulação de 1 a %1</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>&quot;picture&quot; ou um número de %1 a %2</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>&quot;none&quot;, &quot;35mm&quot;, &quot;6x6&quot; ou &quot;4x5&quot;</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>não é possível criar a pasta</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>não foi possível ler: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>não foi possível gravar: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>foto danificada: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
