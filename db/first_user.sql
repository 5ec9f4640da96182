-- The parameter is the hash of the password.
INSERT INTO usermanager (objectid, userid, username, userpass, inuse, rightlevel)
VALUES (1, 'admin', '管理员', ?, '1', 1);

-- The next user must not be given the same id.
INSERT INTO ObjectID VALUES ('usermanager', 1);
