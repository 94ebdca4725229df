/* The calculation log of a store database: who saved a calculation of a code, and when.
   The workbench only reads LOG_CALCULO (the last calculation it shows on loading a code); in
   the stores the host keeps it. Where no host does, as in the demo, this trigger keeps it:
   every write of a CALCULO row logs the login that made it. Run it on a store database
   (made from store.sql) once its rows are in, so that rows loaded before it are not logged
   as calculations of whoever made the database. */
SET TERM ^ ;
CREATE TRIGGER CALCULO_LOG FOR CALCULO
ACTIVE AFTER INSERT OR UPDATE POSITION 0
AS
BEGIN
    INSERT INTO LOG_CALCULO (CODIGO, USUARIO, DATA_HORA)
    VALUES (NEW.CODIGO, CURRENT_USER, CURRENT_TIMESTAMP);
END^
SET TERM ; ^
COMMIT;
